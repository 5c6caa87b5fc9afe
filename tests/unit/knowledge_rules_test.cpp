// The triage rules: their parsing, and their proof on every path of a
// compiled graph, with a counter-example path for a rule that breaks.
#include "vxknow/rules.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "knowledge/built_in_lists.h"
#include "knowledge/fact_names.h"
#include "knowledge/load_knowledge.h"
#include "os/text_file.h"

namespace vx::tools {
namespace {

namespace in = vx::knowledge;
using ::testing::ElementsAre;

// The sample's Anxiety tree (lines 94-97): panic_attacks (135) yes ends at
// diagnosis 22; no goes on to palpitations (134), then tremor (136) or
// coffee_tea (102).
in::KnowledgeBase Sample() {
  const std::string dir = std::string(VX_FIXTURES_DIR) + "/startup/";
  in::KnowledgeBase kb;
  in::ReadKnowledgeFiles(kb,
                         [&](const std::string& name) { return os::TextFile::Open(dir + name); });
  in::FillBuiltInLists(kb);
  // Panic disorder is to be seen today; the other endings name no advice
  // and count as self-care.
  kb.DiagnosisLines[22] = "Panic disorder. URGENT: see a doctor today.";
  return kb;
}

std::optional<int> SampleFact(const std::string& name) {
  static const std::map<std::string, int> questions = {
      {"panic_attacks", 135}, {"palpitations", 134}, {"tremor", 136}};
  if (auto it = questions.find(name); it != questions.end()) return it->second;
  return knowledge::BuiltInFact(name);
}

std::vector<Rule> Parse(const std::string& text, Diagnostics& diags) {
  return ParseRules(SourceFromText("rules.txt", text), SampleFact, diags);
}

std::vector<std::string> Errors(const Diagnostics& diags) {
  std::vector<std::string> out;
  for (const auto& d : diags.items()) {
    if (d.severity == Severity::Error) out.push_back(Format(d));
  }
  return out;
}

TEST(KnowledgeRules, ADangerLineIsOneRuleForEachSignAndGoesOnOverIndentedLines) {
  Diagnostics diags;
  const auto rules = Parse(
      "# comment\n"
      "in \"Anxiety\", \"Depression\": danger URGENT: tremor,\n"
      "    age>=40 and (palpitations or not male)\n"
      "when fever => SOON\n",
      diags);
  ASSERT_TRUE(diags.ok()) << ::testing::PrintToString(Errors(diags));
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].line, 2);
  EXPECT_EQ(rules[1].line, 2);
  EXPECT_EQ(rules[1].text, "age>=40 and (palpitations or not male)");
  EXPECT_TRUE(rules[0].danger);
  EXPECT_EQ(rules[0].at_least, Urgency::Urgent);
  EXPECT_THAT(rules[0].complaints, ElementsAre(2, 3));
  EXPECT_EQ(rules[2].line, 4);
  EXPECT_FALSE(rules[2].danger);
  EXPECT_TRUE(rules[2].complaints.empty());
  EXPECT_TRUE(AppliesTo(rules[2], 7));
  EXPECT_FALSE(AppliesTo(rules[0], 7));

  // Three-valued: an unknown fact leaves "and" open unless a known part
  // decides it.
  const auto value = [](int fact) { return fact == 40 ? 1 : fact == 71 ? 1 : 0; };
  EXPECT_EQ(Evaluate(rules[1].when, value), 0);
  EXPECT_EQ(Evaluate(rules[1].when, [](int f) { return f == 40 ? -1 : 0; }), -1);
  EXPECT_EQ(Evaluate(rules[1].when, [](int f) { return f == 40 || f == 134 ? 1 : 0; }), 1);
}

TEST(KnowledgeRules, EachFaultIsAnErrorAtItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"when shaking => URGENT", "rules.txt:1: unknown fact 'shaking'"},
      {"in \"Worry\": when tremor => URGENT", "rules.txt:1: unknown complaint \"Worry\""},
      {"when tremor URGENT", "rules.txt:1: expected '=>' and an advice after the condition"},
      {"when tremor => LATER", "rules.txt:1: expected EMERGENCY, URGENT or SOON"},
      {"when (tremor or fever => URGENT", "rules.txt:1: expected ')'"},
      {"when tremor and => URGENT", "rules.txt:1: expected a fact, found '=>'"},
      {"danger URGENT tremor", "rules.txt:1: expected ':' after the advice of a danger line"},
      {"tremor => URGENT", "rules.txt:1: expected 'when' or 'danger'"},
      {"when tremor => URGENT now", "rules.txt:1: unexpected 'now'"},
      {"in \"Anxiety: when tremor => URGENT", "rules.txt:1: a quoted name has no closing quote"},
  };
  for (const auto& [text, error] : cases) {
    Diagnostics diags;
    Parse(text, diags);
    EXPECT_THAT(Errors(diags), ElementsAre(error)) << text;
  }
}

TEST(KnowledgeRules, AScopeNamesComplaintsEveryComplaintOrEveryComplaintBut) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"when tremor => URGENT", {}},
      {"in every complaint: when tremor => URGENT", {}},
      {"in \"Anxiety\", \"Fever\": when tremor => URGENT", {2, 5}},
      {"in every complaint except \"Anxiety\", \"Fever\": when tremor => URGENT",
       {0, 1, 3, 4, 6, 7, 8, 9, 10}},
      {"in every complaint except \"Sore throat\":\n    danger URGENT: tremor",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const auto& [text, complaints] : cases) {
    Diagnostics diags;
    const auto rules = Parse(text, diags);
    ASSERT_TRUE(diags.ok()) << text << ::testing::PrintToString(Errors(diags));
    ASSERT_EQ(rules.size(), 1u) << text;
    EXPECT_EQ(rules[0].complaints, complaints) << text;
    for (int c = 0; c < in::kComplaints; ++c) {
      const bool listed = std::find(complaints.begin(), complaints.end(), c) != complaints.end();
      EXPECT_EQ(AppliesTo(rules[0], c), complaints.empty() || listed) << text << " complaint " << c;
    }
  }
  const std::pair<const char*, const char*> faults[] = {
      {"in every: when tremor => URGENT", "rules.txt:1: expected 'complaint' after 'every'"},
      {"in every complaint except: when tremor => URGENT",
       "rules.txt:1: expected a complaint's name in quotes"},
      {"in every complaint except \"Worry\": when tremor => URGENT",
       "rules.txt:1: unknown complaint \"Worry\""},
      {"in every complaint when tremor => URGENT",
       "rules.txt:1: expected ':' after the complaints"},
  };
  for (const auto& [text, error] : faults) {
    Diagnostics diags;
    Parse(text, diags);
    EXPECT_THAT(Errors(diags), ElementsAre(error)) << text;
  }
}

long Prove(const std::string& text, Diagnostics& diags) {
  const auto rules = Parse(text, diags);
  EXPECT_TRUE(diags.ok());
  return ProveRules(rules, Sample(), "rules.txt", diags);
}

TEST(KnowledgeRules, ARuleHoldsWhenItsSignIsAskedBeforeEveryLesserEnding) {
  Diagnostics diags;
  const long paths = Prove(
      "in \"Anxiety\": danger URGENT: panic_attacks\n"
      "in \"Anxiety\": when male and not male => EMERGENCY\n",
      diags);
  EXPECT_TRUE(diags.ok()) << ::testing::PrintToString(Errors(diags));
  EXPECT_GT(paths, 0);
}

TEST(KnowledgeRules, ABrokenRuleShowsAPathThatBreaksIt) {
  Diagnostics diags;
  Prove("in \"Anxiety\": danger URGENT: tremor\n", diags);
  ASSERT_THAT(Errors(diags), ::testing::SizeIs(1));
  // One summary per rule: how many paths break it, then the first few.
  EXPECT_THAT(Errors(diags)[0],
              ::testing::StartsWith("rules.txt:1: rule broken (tremor => URGENT) on "));
  EXPECT_THAT(
      Errors(diags)[0],
      ::testing::HasSubstr(" paths, the first 3:\n"
                           "  in \"Anxiety\" for a female aged 0-13:\n"
                           "    [94] Has the subject sudden attacks of intense fear?  no\n"
                           "    [95] Does the subject feel the heart racing or pounding?  yes\n"
                           "    [96] Are the subject's hands shaking?  yes\n"
                           "    => Overactive thyroid gland. See a doctor for a blood test.\n"
                           "  in \"Anxiety\" for a "));
  const std::string e = Errors(diags)[0];
  std::size_t shown = 0;
  for (std::size_t at = e.find("\n  in "); at != std::string::npos; at = e.find("\n  in ", at + 1))
    ++shown;
  EXPECT_EQ(shown, 3u) << e;
}

// Conditions nest to a fixed depth: a line of 50,000 'not's, or as many
// parentheses, is a message naming the line, not a stack overflow.
TEST(KnowledgeRules, DeepNestingIsRefusedByLine) {
  std::string nots, parens;
  for (int i = 0; i < 50000; ++i) nots += "not ";
  for (int i = 0; i < 50000; ++i) parens += "(";
  for (const std::string& condition : {nots + "tremor", parens + "tremor"}) {
    Diagnostics diags;
    Parse("# deep\nin \"Anxiety\": when " + condition + " => URGENT\n", diags);
    EXPECT_THAT(Errors(diags),
                ::testing::ElementsAre("rules.txt:2: the condition is nested more than 64 deep"));
  }
}

// A question the path never asks may have either answer: a rule on it
// breaks at an ending below its advice that comes before the question.
TEST(KnowledgeRules, AnUnaskedQuestionMayBeYes) {
  Diagnostics diags;
  Prove("in \"Anxiety\": when coffee_tea and tremor => URGENT\n", diags);
  ASSERT_THAT(Errors(diags), ::testing::SizeIs(1));
  EXPECT_THAT(Errors(diags)[0],
              ::testing::HasSubstr("    [96] Are the subject's hands shaking?  yes\n"
                                   "    and, not asked on the way: coffee_tea  yes\n"));
}

// The ages a rule names split the walks into bands: a rule from 40 on is
// proved for each band from 40 on (child-bearing age ends at 49) and shown
// for the first that breaks it.
TEST(KnowledgeRules, AgeBandsAndSexesAreWalkedApart) {
  Diagnostics diags;
  Prove("in \"Anxiety\": when age>=40 and male and tremor => URGENT\n", diags);
  ASSERT_THAT(Errors(diags), ::testing::SizeIs(1));
  EXPECT_THAT(Errors(diags)[0], ::testing::HasSubstr("in \"Anxiety\" for a male aged 40-49:"));
}

// An every-complaint rule is proved in each of the eleven trees: here it
// holds in Anxiety, which asks it first, and breaks in every other tree,
// which its one summary names.
TEST(KnowledgeRules, AnEveryComplaintRuleIsProvedInEachTree) {
  Diagnostics diags;
  Prove("in every complaint: when panic_attacks => URGENT\n", diags);
  const auto errors = Errors(diags);
  ASSERT_THAT(errors, ::testing::SizeIs(1));
  const std::string summary = errors[0].substr(0, errors[0].find('\n'));
  EXPECT_THAT(summary, ::testing::HasSubstr(" in 10 complaints ("));
  for (int c = 0; c < in::kComplaints; ++c) {
    const std::string name = "\"" + std::string(in::kComplaintNames[c]) + "\"";
    EXPECT_EQ(summary.find(name) != std::string::npos, c != 2) << name;
  }
  EXPECT_THAT(errors[0], ::testing::HasSubstr("  in \"Abdominal pain\" for a "));
  EXPECT_THAT(
      errors[0],
      ::testing::HasSubstr(
          "and, not asked on the way: Has the subject sudden attacks of intense fear?  yes\n"
          "    => "));
}

TEST(KnowledgeRules, TheAdviceADiagnosisEndsWith) {
  EXPECT_EQ(UrgencyOf("The subject may have x. EMERGENCY: get medical help now."),
            Urgency::Emergency);
  EXPECT_EQ(UrgencyOf("Not urgent. SOON: see a doctor within a few days."), Urgency::Soon);
  EXPECT_EQ(UrgencyOf("Get help if drowsy. URGENT: see a doctor today."), Urgency::Urgent);
  EXPECT_EQ(UrgencyOf("Rest at home."), Urgency::Unknown) << "no advice is never self-care";
}

}  // namespace
}  // namespace vx::tools
