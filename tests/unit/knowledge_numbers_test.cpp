// The numbers the data files hold: the hexadecimal node fields, the
// height/weight fields with their rounding, and the weight classes.
#include <gtest/gtest.h>

#include "knowledge/knowledge_base.h"
#include "knowledge/load_knowledge.h"

namespace vx::knowledge {
namespace {

TEST(HexValue, NodeFields) {
  const std::pair<const char*, int> cases[] = {
      {"000", 0},   {"00A", 10}, {"10E", 270}, {"", 0},   {"FFF", 4095},
      {"0BC", 188}, {"04B", 75}, {"9", 9},     {"A", 10}, {"0F0", 240},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(HexValue(text), value) << text;
}

TEST(HexValue, AnyTextGivesABoundedNumber) {
  // Not fields at all: the formula still applies and the result stays a
  // 16-bit number instead of overflowing.
  EXPECT_EQ(HexValue("a"), 42);  // 'a' - 55
  EXPECT_EQ(HexValue(" "), -16);
  EXPECT_EQ(HexValue("FFFFFFFFFFFFFFFFFFFF"), 32767);
  EXPECT_EQ(HexValue("\x01\x01\x01\x01\x01\x01\x01\x01"), -32768);
  EXPECT_EQ(HexValue(std::string(400, '\xFF')), 32767);  // no overflow on the way
  EXPECT_EQ(HexValue("\x01" + std::string(400, '\xFF')), -32768);
}

TEST(HeightWeightFields, DecimalValueOfTheFieldsBeginning) {
  const std::pair<const char*, double> cases[] = {
      {"3300", 3300}, {"  42", 42}, {"12abc", 12}, {"abc", 0}, {"", 0},    {"2.5", 2.5}, {"-7", -7},
      {"+8", 8},      {"1e2", 100}, {".5", 0.5},   {"nan", 0}, {"inf", 0}, {"-", 0},
  };
  for (const auto& [field, value] : cases) EXPECT_EQ(FieldValue(field), value) << field;
}

TEST(HeightWeightFields, RoundingHalvesToEven) {
  const std::pair<double, double> cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {0.5, 0},
      {1.5, 2},
      {2.4, 2},
      {2.6, 3},
      {-3.5, -4},
      {220, 220},
      // The edges of rounding without the maths library: just under a
      // half, the last half below 2^52, and values too large for a fraction.
      {0.49999999999999994, 0},
      {4503599627370495.5, 4503599627370496},
      {-4503599627370495.5, -4503599627370496},
      {1e300, 1e300},
      {-1e300, -1e300},
  };
  for (const auto& [v, r] : cases) EXPECT_EQ(RoundHalfEven(v), r) << v;
}

// A table whose male and female bounds follow simple rules: male lowest
// 100 + h, highest 150 + h; female lowest 90 + h, highest 130 + h.
KnowledgeBase Table() {
  KnowledgeBase kb;
  for (int h = 0; h < 15; ++h) {
    kb.HeightWeightTable[1][0][h] = 100 + h;
    kb.HeightWeightTable[1][1][h] = 150 + h;
    kb.HeightWeightTable[0][0][h] = 90 + h;
    kb.HeightWeightTable[0][1][h] = 130 + h;
  }
  return kb;
}

struct WeightCase {
  int sex, height, weight, expected;
};

TEST(WeightClass, BoundsOfHeightAndWeightForBothSexes) {
  const KnowledgeBase kb = Table();
  const WeightCase cases[] = {
      // male: heights 62-76 are steps 0-14
      {2, 61, 120, 0},
      {2, 77, 120, 0},
      {2, 62, 100, 1},
      {2, 62, 150, 1},
      {2, 62, 99, -1},
      {2, 62, 151, 2},
      {2, 76, 114, 1},
      {2, 76, 113, -1},
      {2, 76, 164, 1},
      {2, 76, 165, 2},
      // female: heights 58-72 are steps 0-14
      {1, 57, 100, 0},
      {1, 73, 100, 0},
      {1, 58, 90, 1},
      {1, 58, 89, -1},
      {1, 58, 130, 1},
      {1, 58, 131, 2},
      {1, 72, 104, 1},
      {1, 72, 103, -1},
      {1, 72, 144, 1},
      {1, 72, 145, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeightClass(kb, c.sex, c.height, c.weight), c.expected)
        << "sex " << c.sex << " height " << c.height << " weight " << c.weight;
  }
}

TEST(NodeFields, ReadAsTheWalkReadsThem) {
  EXPECT_EQ(FactField("07B002004"), "07B");
  EXPECT_EQ(YesField("07B002004"), "002");
  EXPECT_EQ(NoField("07B002004"), "004");
  // In a longer line the no-next field is the last three characters.
  EXPECT_EQ(NoField("07B002xxxx004"), "004");
  EXPECT_EQ(YesField("07B002xxxx004"), "002");
  EXPECT_TRUE(IsLeaf("000000010"));
  EXPECT_TRUE(IsLeaf("000ZZZ010"));  // a leaf whatever its other fields hold
  EXPECT_FALSE(IsLeaf("00A000010"));
}

}  // namespace
}  // namespace vx::knowledge
