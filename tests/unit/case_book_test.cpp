// The case book: a case file's faults, each at its file and line, and the
// sample's cases played through the walk by `vxknow cases`, one failing.
#include "vxknow/case_book.h"

#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstdio>

#include "knowledge/fact_names.h"
#include "support/run_command.h"

namespace vx::tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::optional<int> SampleQuestion(const std::string& name) {
  if (name == "panic_attacks") return 135;
  if (name == "tremor") return 136;
  return std::nullopt;
}

std::vector<std::string> Errors(const Diagnostics& diags) {
  std::vector<std::string> out;
  for (const auto& d : diags.items()) out.push_back(Format(d));
  return out;
}

constexpr const char* kGood =
    "case: Panic\n"
    "complaint: Anxiety\n"
    "subject: female 30\n"
    "weight: over\n"
    "ticks: headache, coffee_tea\n"
    "yes: panic_attacks,\n"
    "  tremor\n"
    "expect: panic\n"
    "urgency: URGENT EMERGENCY\n"
    "source: sample\n";

TEST(CaseBook, ACaseReadsItsProfileTicksAndAnswers) {
  Diagnostics diags;
  const auto cases = ParseCases(SourceFromText("a.cases", std::string("# comment\n\n") + kGood),
                                SampleQuestion, diags);
  ASSERT_TRUE(diags.ok()) << ::testing::PrintToString(Errors(diags));
  ASSERT_EQ(cases.size(), 1u);
  const Case& c = cases[0];
  EXPECT_EQ(c.line, 3);
  EXPECT_EQ(c.complaint, 2);
  EXPECT_FALSE(c.male);
  EXPECT_EQ(c.age, 30);
  EXPECT_EQ(c.weight_class, 2);
  EXPECT_EQ(c.symptom_bits, 1u << 1);  // b headache
  EXPECT_EQ(c.history_bits, 1u << 4);  // e coffee or tea
  EXPECT_THAT(c.yes, ElementsAre(135, 136));
  EXPECT_TRUE(c.Emergency());
  EXPECT_FALSE(c.SelfCare());
}

// Each fault names the file and the line it is on; the case is left out.
TEST(CaseBook, EachFaultIsAnErrorAtItsLine) {
  const auto with = [](const std::string& from, const std::string& to) {
    std::string s = kGood;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const std::pair<std::string, std::string> cases[] = {
      {with("complaint: Anxiety", "complaint: Worry"), "a.cases:2: unknown complaint \"Worry\""},
      {with("female 30", "woman 30"),
       "a.cases:3: expected 'male AGE' or 'female AGE' (whole years, 0 under one year)"},
      {with("weight: over", "weight: heavy"),
       "a.cases:4: weight is 'normal', 'over' or 'under', not 'heavy'"},
      {with("headache", "headaches"), "a.cases:5: unknown checklist item 'headaches'"},
      {with("tremor", "shaking"), "a.cases:6: unknown question 'shaking'"},
      {with("expect: panic", "expect: (panic"), "a.cases:8: expect is no regular expression"},
      {with("URGENT EMERGENCY", "LATER"),
       "a.cases:9: unknown urgency 'LATER' (EMERGENCY, URGENT, SOON or SELF-CARE)"},
      {with("URGENT EMERGENCY", "EMERGENCY SELF-CARE"),
       "a.cases:9: an emergency must not accept SOON or SELF-CARE"},
      {with("URGENT EMERGENCY", "SOON EMERGENCY"),
       "a.cases:9: an emergency must not accept SOON or SELF-CARE"},
      {with("source: sample\n", ""), "a.cases:1: the case has no 'source'"},
      {with("weight: over", "size: big"), "a.cases:4: unknown key 'size'"},
      {std::string("  tremor\n") + kGood, "a.cases:1: a continued line follows no key"},
      {std::string(kGood) + "\n" + kGood,
       "a.cases:12: a case titled \"Panic\" is already at line 1"},
  };
  for (const auto& [text, error] : cases) {
    Diagnostics diags;
    const auto parsed = ParseCases(SourceFromText("a.cases", text), SampleQuestion, diags);
    ASSERT_FALSE(diags.ok()) << text;
    EXPECT_THAT(Errors(diags)[0], HasSubstr(error)) << text;
  }
  Diagnostics pregnant_man;
  ParseCases(SourceFromText("a.cases",
                            [&] {
                              std::string s = kGood;
                              s.replace(s.find("female 30"), 9, "male 30");
                              s.replace(s.find("headache, coffee_tea"), 20, "pregnant");
                              return s;
                            }()),
             SampleQuestion, pregnant_man);
  EXPECT_THAT(Errors(pregnant_man),
              ElementsAre("a.cases:5: 'pregnant' is offered only to women aged 14-49"));
}

using ToolRun = test::CommandRun;
ToolRun Cases(const std::string& dir) {
  const std::string command = std::string("'") + VX_VXKNOW + "' cases '" + dir + "' 2>&1";
  return test::RunCommand(command);
}

// The sample's three Anxiety cases: two reach their endings, the third's
// tremor leads to the thyroid, not to panic. Its one Abdominal pain case
// passes.
TEST(CaseBook, TheFailingCaseIsNamedWithItsPathAndTheRunFails) {
  const std::string dir = std::string(VX_FIXTURES_DIR) + "/knowledge-sample";
  const ToolRun r = Cases(dir);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_THAT(
      r.out,
      HasSubstr(dir +
                "/cases/anxiety.cases:20: Racing heart and shaking hands: reached "
                "Overactive thyroid gland. See a doctor for a blood test. [expected /panic/ at "
                "SELF-CARE; answered yes: palpitations, tremor]\n"));
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("Sudden attacks of fear:")));
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("Too much coffee:")));
  EXPECT_THAT(r.out, ::testing::ContainsRegex("\nAnxiety +3 +0 +3 +1\n"));
  EXPECT_THAT(r.out, HasSubstr("4 cases played, 1 failed"));
}

}  // namespace
}  // namespace vx::tools
