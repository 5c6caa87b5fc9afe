// The facts an interrogation knows before it asks: from the age and sex,
// the two checklists and the weight class.
#include <gtest/gtest.h>

#include "interrogation/profile_facts.h"
#include "knowledge/facts.h"
#include "support/harness.h"

namespace vx::test {
namespace {

using namespace interrogation;
using namespace knowledge;

struct Facts : ::testing::Test {
  Harness h;
  Program& p = h.program;
  // A subject of the given age (the harness's year is 2026) and sex.
  void Subject(int age, int sex) {
    p.profile.SubjectProfile.BirthYear = h.system.year - age;
    p.profile.SubjectProfile.Sex = static_cast<profile::Sex>(sex);
  }
};

TEST_F(Facts, AgeFactsAreYesUpToTheAgeCappedAt69) {
  struct Case {
    int age;
    int last_yes;  // -1: none
  };
  for (const auto& c : {Case{0, 0}, Case{1, 1}, Case{30, 30}, Case{69, 69}, Case{70, 69},
                        Case{95, 69}, Case{2026, 69}}) {
    SCOPED_TRACE("age " + std::to_string(c.age));
    p.knowledge.AnswerTable.fill(5);
    Subject(c.age, 2);
    SetProfileFacts(p.knowledge, p.profile, p.system);
    for (int n = 0; n <= 70; ++n) {
      EXPECT_EQ(p.knowledge.AnswerTable[n], n <= c.last_yes ? kYes : kNo) << "fact " << n;
    }
    EXPECT_EQ(p.profile.SubjectProfile.Age, c.last_yes);
    // Everything past the sex facts starts unknown.
    for (int n = 74; n < 190; ++n) ASSERT_EQ(p.knowledge.AnswerTable[n], kUnknown) << "fact " << n;
  }
}

// A year of birth after this year (left by a failed, then cancelled edit)
// counts as age -1: every age fact no, nothing written outside the table.
TEST_F(Facts, AgeBelowZeroCountsAsMinusOne) {
  for (int age : {-1, -2, -500, -30000}) {
    SCOPED_TRACE("age " + std::to_string(age));
    p.knowledge.AnswerTable.fill(5);
    Subject(age, 1);
    SetProfileFacts(p.knowledge, p.profile, p.system);
    for (int n = 0; n <= 70; ++n) EXPECT_EQ(p.knowledge.AnswerTable[n], kNo) << "fact " << n;
    EXPECT_EQ(p.profile.SubjectProfile.Age, -1);
    EXPECT_EQ(p.knowledge.AnswerTable[fact::kChildBearingAge], kNo);
    EXPECT_FALSE(p.profile.ChildBearingAge);
  }
}

TEST_F(Facts, SexAndChildBearingAge) {
  struct Case {
    int sex;
    int age;
    int male, female, child_bearing;
  };
  const std::vector<Case> cases = {
      {1, 13, kNo, kYes, kNo},  {1, 14, kNo, kYes, kYes}, {1, 30, kNo, kYes, kYes},
      {1, 49, kNo, kYes, kYes}, {1, 50, kNo, kYes, kNo},  {1, 95, kNo, kYes, kNo},
      {2, 13, kYes, kNo, kNo},  {2, 14, kYes, kNo, kNo},  {2, 49, kYes, kNo, kNo},
      {2, 50, kYes, kNo, kNo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("sex " + std::to_string(c.sex) + " age " + std::to_string(c.age));
    p.profile.ChildBearingAge = !c.child_bearing;
    Subject(c.age, c.sex);
    SetProfileFacts(p.knowledge, p.profile, p.system);
    EXPECT_EQ(p.knowledge.AnswerTable[fact::kMale], c.male);
    EXPECT_EQ(p.knowledge.AnswerTable[fact::kFemale], c.female);
    EXPECT_EQ(p.knowledge.AnswerTable[fact::kChildBearingAge], c.child_bearing);
    EXPECT_EQ(p.profile.ChildBearingAge, c.child_bearing == kYes);
  }
}

TEST_F(Facts, ChecklistFactsFollowTheirBits) {
  p.profile.SubjectProfile.HistoryFlags = 0b100'0000'0101;                      // a, c, k
  p.profile.SubjectProfile.SymptomFlags = (1u << 23) | (1u << 0) | (1u << 12);  // x, a, m
  SetHistoryFacts(p.knowledge.AnswerTable, p.profile.SubjectProfile.HistoryFlags);
  SetSymptomFacts(p.knowledge.AnswerTable, p.profile.SubjectProfile.SymptomFlags);
  for (int n = 0; n < 11; ++n) {
    EXPECT_EQ(p.knowledge.AnswerTable[98 + n], (n == 0 || n == 2 || n == 10) ? kYes : kNo)
        << "history " << n;
  }
  for (int n = 0; n < 24; ++n) {
    EXPECT_EQ(p.knowledge.AnswerTable[74 + n], (n == 0 || n == 12 || n == 23) ? kYes : kNo)
        << "symptom " << n;
  }
  EXPECT_EQ(p.knowledge.AnswerTable[73], kUnknown);  // neighbours untouched
  EXPECT_EQ(p.knowledge.AnswerTable[109], kUnknown);
}

TEST_F(Facts, WeightFacts) {
  struct Case {
    int weight_class;
    int within, above, below;
  };
  for (const auto& c : {Case{-1, kNo, kNo, kYes}, Case{1, kYes, kNo, kNo}, Case{2, kNo, kYes, kNo},
                        Case{0, kUnknown, kUnknown, kUnknown}}) {
    SCOPED_TRACE("class " + std::to_string(c.weight_class));
    p.knowledge.AnswerTable.fill(kYes);
    SetWeightFacts(p.knowledge.AnswerTable, c.weight_class);
    EXPECT_EQ(p.knowledge.AnswerTable[109], c.within);
    EXPECT_EQ(p.knowledge.AnswerTable[110], c.above);
    EXPECT_EQ(p.knowledge.AnswerTable[111], c.below);
    EXPECT_EQ(p.knowledge.AnswerTable[108], kYes);
    EXPECT_EQ(p.knowledge.AnswerTable[112], kYes);
  }
}

}  // namespace
}  // namespace vx::test
