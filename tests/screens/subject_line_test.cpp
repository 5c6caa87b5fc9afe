// The subject line on row 2, the clearing of the record and of the work
// area below the subject line.
#include <gtest/gtest.h>

#include "knowledge/checklist_items.h"
#include "profile/subject_profile.h"
#include "screen/menu_box.h"
#include "support/harness.h"

namespace vx::test {
namespace {

using profile::ClearProfile;
using profile::ClearWorkArea;
using profile::ComputeAge;
using profile::DrawSubjectLine;

// Row 2 with `label` laid over the double rule of columns 2-79 from
// screen column `first`.
std::string SubjectRow(const std::string& label, int first) {
  std::string row = " ";
  for (int c = 2; c < first; ++c) row += "═";
  row += label;
  for (int c = first + static_cast<int>(label.size()); c <= 79; ++c) row += "═";
  return row;
}

TEST(SubjectLine, LabelInCapitalsCentredInTheRule) {
  struct Case {
    std::string name, label;
    int first_column;
  };
  const Case cases[] = {
      {"", " SUBJECT:  ", 35},
      {"John Smith", " SUBJECT: JOHN SMITH ", 30},
      {"abcdefghijklmnopqrs", " SUBJECT: ABCDEFGHIJKLMNOPQRS ", 25},
      {"o'Neil \"Q\" \\ {x}", " SUBJECT: O'NEIL \"Q\" \\ {X} ", 27},
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.SubjectProfile.Name = c.name;
    DrawSubjectLine(h.program.screen, h.program.profile);
    EXPECT_TRUE(RowsAre(h, 2, {SubjectRow(c.label, c.first_column)})) << "name |" << c.name << "|";
    EXPECT_TRUE(ColoursAre(h, 2, {"."}));
    EXPECT_EQ(h.program.profile.SubjectProfile.Name, c.name)
        << "the record keeps the case as typed";
  }
}

TEST(SubjectLine, ClearProfileResetsTheRecordAndErasesRowTwoOnly) {
  Harness h;
  h.SetUpScreen();
  Program& p = h.program;
  auto& s = p.profile.SubjectProfile;
  s = {"Jane",
       1980,
       46,
       65,
       140,
       165,
       64,
       profile::Sex::Female,
       static_cast<std::uint16_t>(knowledge::FlagValue(knowledge::kDiabetic)),
       knowledge::FlagValue(knowledge::kFever) | knowledge::FlagValue(knowledge::kDepression)};
  p.profile.ProfileInMemory = true;
  p.profile.ChildBearingAge = true;
  p.profile.CurrentUnits = profile::UnitSystem::Metric;
  DrawSubjectLine(p.screen, p.profile);
  screen::WriteAt(p.screen, 3, 1, "row three");

  ClearProfile(p.screen, p.profile);

  EXPECT_FALSE(p.profile.ProfileInMemory);
  EXPECT_EQ(s.Name, "");
  for (int field : {s.BirthYear, s.Age, s.HeightInches, s.WeightPounds, s.HeightCm, s.WeightKg}) {
    EXPECT_EQ(field, 0);
  }
  EXPECT_EQ(s.Sex, profile::Sex::NotChosen);
  EXPECT_EQ(s.HistoryFlags, 128);
  EXPECT_EQ(s.SymptomFlags, 0x800001u);
  EXPECT_TRUE(p.profile.ChildBearingAge);
  EXPECT_EQ(p.profile.CurrentUnits, profile::UnitSystem::Metric);
  EXPECT_TRUE(RowsAre(h, 1, {"                               Velthorix  v1.00D", "", "row three"}));
}

TEST(SubjectLine, ClearWorkAreaKeepsTheSubjectLineOnlyWhileAProfileIsInMemory) {
  for (bool in_memory : {false, true}) {
    Harness h;
    h.SetUpScreen();
    Program& p = h.program;
    p.profile.SubjectProfile.Name = "Ann";
    DrawSubjectLine(p.screen, p.profile);
    p.profile.ProfileInMemory = in_memory;
    for (int r = 3; r <= 24; ++r) screen::WriteAt(p.screen, r, 1, "work " + std::to_string(r));

    ClearWorkArea(p.screen, p.profile);

    std::vector<std::string> blank(22, "");
    EXPECT_TRUE(RowsAre(h, 3, blank)) << "in memory " << in_memory;
    EXPECT_TRUE(RowsAre(h, 2, {in_memory ? SubjectRow(" SUBJECT: ANN ", 33) : ""}))
        << "in memory " << in_memory;
    EXPECT_TRUE(RowsAre(h, 1, {"                               Velthorix  v1.00D"}));
    EXPECT_TRUE(ColoursAre(h, 25, {"R"}));
  }
}

TEST(SubjectLine, AgeIsTheCurrentYearMinusTheYearOfBirth) {
  Harness h;
  const std::pair<int, int> cases[] = {{0, 2026}, {1980, 46}, {2026, 0}, {2027, -1}};
  for (auto [birth_year, age] : cases) {
    h.program.profile.SubjectProfile.BirthYear = birth_year;
    EXPECT_EQ(ComputeAge(h.program.system, h.program.profile.SubjectProfile), age) << birth_year;
  }
  h.system.year = 2030;
  EXPECT_EQ(ComputeAge(h.program.system, h.program.profile.SubjectProfile), 2030 - 2027);
}

}  // namespace
}  // namespace vx::test
