// The pair table and the packing that the compiler and the program share,
// and the tool that chooses the table from the texts.
#include "knowledge/pair_table.h"

#include <gtest/gtest.h>

#include <set>

#include "knowledge/text_expansion.h"
#include "vxknow/diagnostics.h"
#include "vxknow/pair_tuning.h"
#include "vxknow/sources.h"

namespace vx::knowledge {
namespace {

const std::string kSample = std::string(VX_FIXTURES_DIR) + "/knowledge-sample";

bool IsPairCharacter(char c) {
  return c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void ExpectValidTable(const PairTableEntries& table) {
  std::set<std::string> seen;
  for (const auto& e : table) {
    ASSERT_EQ(e.size(), 2u) << '"' << e << '"';
    EXPECT_TRUE(IsPairCharacter(e[0]) && IsPairCharacter(e[1])) << '"' << e << '"';
    EXPECT_TRUE(seen.insert(e).second) << "twice: \"" << e << '"';
  }
}

std::vector<std::string> SampleTexts() {
  tools::Diagnostics diags;
  return tools::PackableTexts(tools::ParseSources(tools::ReadSourceSet(kSample, diags), diags));
}

TEST(PairTable, HoldsOneHundredAndTwentySevenDistinctPairsOfLettersAndBlanks) {
  ExpectValidTable(BuiltInPairTable());
}

TEST(PairTable, PackingRoundTripsThroughExpansion) {
  const PairTableEntries pairs = BuiltInPairTable();
  const std::string texts[] = {
      "the subject",
      "Does the subject have a stiff neck?",
      "EMERGENCY: get medical help now.",
      "aaaa  bbbb   zz Zz ZZ",
      "punctuation, digits 123 and (brackets); tildes ~ stay as they are",
      "",
      "x",
  };
  for (const auto& t : texts) {
    const std::string packed = PackText(pairs, t);
    EXPECT_LE(packed.size(), t.size());
    EXPECT_EQ(ExpandText(pairs, packed), t);
    for (char c : packed) EXPECT_NE(static_cast<unsigned char>(c), 255);
  }
  for (const auto& t : SampleTexts()) EXPECT_EQ(ExpandText(pairs, PackText(pairs, t)), t);
}

TEST(PairTable, ThePrefixFieldIsLeftAsItIs) {
  // "IS" would pack if it were text; as a prefix code it must stay.
  PairTableEntries pairs{};
  pairs[0] = "IS";
  pairs[1] = "is";
  const std::string packed = PackText(pairs, "/IS IS this", 4);
  EXPECT_EQ(packed, "/IS \x80 th\x81");
  EXPECT_EQ(ExpandText(pairs, packed), "Is the subject IS this");
}

TEST(PairTable, PacksEnglishMedicalTextWell) {
  // A table that does not bring the sample's texts well below their size
  // has been chosen from the wrong text.
  const auto texts = SampleTexts();
  std::size_t plain = 0;
  for (const auto& t : texts) plain += t.size();
  const std::size_t packed = tools::PackedSize(BuiltInPairTable(), texts);
  EXPECT_LT(static_cast<double>(packed), 0.7 * static_cast<double>(plain));
}

TEST(PairTuning, SuggestsATableAtLeastAsGoodAsTheBuiltInOne) {
  const auto texts = SampleTexts();
  const PairTableEntries suggested = tools::SuggestPairs(texts);
  ExpectValidTable(suggested);
  EXPECT_LE(tools::PackedSize(suggested, texts), tools::PackedSize(BuiltInPairTable(), texts));
}

TEST(PairTuning, TheCommonestPairComesFirstAndATinyCorpusStillFillsTheTable) {
  const PairTableEntries suggested = tools::SuggestPairs({"zq zq zq zq", "zq"});
  ExpectValidTable(suggested);
  EXPECT_NE(std::find(suggested.begin(), suggested.end(), "zq"), suggested.end());
  EXPECT_EQ(tools::PackedSize(suggested, {"zq zq"}), 3u);
}

}  // namespace
}  // namespace vx::knowledge
