// The medical knowledge as the program reads it: the compiled HW.TBL,
// Q.DAT, A.DAT and M.DAT beside the binary, loaded with the program's own
// loader. Its texts keep to the form the screen needs, and every path
// through every complaint's tree is held to the danger signs of
// knowledge/rules.txt: a sign answered yes always ends at its advice or a
// more pressing one. (Realistic
// subjects are played through the interrogation itself in
// tests/screens/knowledge_interrogation_test.cpp.)
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "knowledge/built_in_lists.h"
#include "knowledge/fact_names.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/text_expansion.h"
#include "support/knowledge_advice.h"
#include "vxknow/data_files.h"
#include "vxknow/diagnostics.h"
#include "vxknow/rules.h"
#include "vxknow/sources.h"

namespace {

namespace in = vx::knowledge;

using vx::test::kAdvice;

const in::KnowledgeBase& Knowledge() {
  static const in::KnowledgeBase kb = [] {
    in::KnowledgeBase k;
    vx::tools::Diagnostics diags;
    if (!vx::tools::LoadDataFiles(VX_BUILD_DIR, k, diags)) {
      std::ostringstream report;
      vx::tools::Print(report, diags);
      ADD_FAILURE() << "the compiled knowledge in " << VX_BUILD_DIR << " does not load:\n"
                    << report.str();
    }
    return k;
  }();
  return kb;
}

std::string Diagnosis(int number) {
  return in::ExpandText(Knowledge().PairTable, Knowledge().DiagnosisLines[number]);
}
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Every question shows on one line and is answerable yes or no; every
// diagnosis ends with exactly one of the four advices.
TEST(KnowledgeTexts, QuestionsAndDiagnosesKeepToTheirForm) {
  const auto& kb = Knowledge();
  for (int n = 1; n <= in::kQuestionCount; ++n) {
    const std::string q = in::ExpandText(kb.PairTable, kb.QuestionLines[n]);
    EXPECT_LE(q.size(), 70u) << "question " << n << ": " << q;
    EXPECT_TRUE(EndsWith(q, "?")) << "question " << n << ": " << q;
  }
  for (int n = 1; n <= in::kDiagnosisCount; ++n) {
    const std::string d = Diagnosis(n);
    const auto advices = std::count_if(kAdvice.begin(), kAdvice.end(),
                                       [&](std::string_view a) { return Contains(d, a); });
    EXPECT_EQ(advices, 1) << "diagnosis " << n << ": " << d;
    EXPECT_TRUE(std::any_of(kAdvice.begin(), kAdvice.end(),
                            [&](std::string_view a) { return EndsWith(d, a); }))
        << "diagnosis " << n << ": " << d;
    EXPECT_LE(in::WrapText(d).size(), 3u) << "diagnosis " << n << ": " << d;
  }
}

// The danger signs of each complaint, as the rules file lists them: a yes
// to any of them must never lead to a diagnosis less pressing than its
// rule allows. (The compiler proves every rule, for unasked questions too;
// this walk checks the signs answered yes on its own.)
std::vector<vx::tools::Rule> DangerRules() {
  vx::tools::Diagnostics diags;
  const auto src =
      vx::tools::ParseSources(vx::tools::ReadSourceSet(VX_KNOWLEDGE_DIR, diags), diags);
  const auto names = [&](const std::string& name) -> std::optional<int> {
    for (const auto& q : src.questions) {
      if (q.name == name) return q.number;
    }
    return vx::knowledge::BuiltInFact(name);
  };
  auto rules = vx::tools::ParseRules(src.rules, names, diags);
  std::ostringstream report;
  vx::tools::Print(report, diags);
  EXPECT_TRUE(diags.ok()) << report.str();
  std::erase_if(rules, [](const vx::tools::Rule& r) { return !r.danger; });
  return rules;
}

struct PathStep {
  int fact;
  bool yes;
};

// An age fact contradicts the ages taken so far ("at least 60" after "not
// at least 30").
bool AgeContradicts(const std::map<int, bool>& taken, int fact, bool yes) {
  if (fact < 1 || fact > 70) return false;
  for (const auto& [f, y] : taken) {
    if (f < 1 || f > 70) continue;
    if ((yes && !y && f <= fact) || (!yes && y && f >= fact)) return true;
  }
  return false;
}

// Every way through a complaint's tree, with each fact taken both ways the
// first time it is met and as before after that.
void ForEachPath(int line, std::map<int, bool>& taken, std::vector<PathStep>& path,
                 const std::function<void(const std::vector<PathStep>&, int)>& visit) {
  const auto& kb = Knowledge();
  const std::string& node = kb.NodeLines[line];
  if (in::IsLeaf(node)) {
    visit(path, in::HexValue(in::NoField(node)));
    return;
  }
  const int f = in::HexValue(in::FactField(node));
  for (bool yes : {true, false}) {
    const auto known = taken.find(f);
    if (known != taken.end() && known->second != yes) continue;
    const bool first = known == taken.end();
    if (first && AgeContradicts(taken, f, yes)) continue;
    if (first) taken[f] = yes;
    path.push_back({f, yes});
    ForEachPath(in::HexValue(yes ? in::YesField(node) : in::NoField(node)), taken, path, visit);
    path.pop_back();
    if (first) taken.erase(f);
  }
}

TEST(KnowledgeTriage, EveryDangerSignAnsweredYesEndsAtItsAdviceOrAMorePressingOne) {
  const auto rules = DangerRules();
  ASSERT_FALSE(rules.empty());
  std::set<std::size_t> met;
  for (int c = 0; c < in::kComplaints; ++c) {
    std::map<int, bool> taken;
    std::vector<PathStep> path;
    int paths = 0;
    ForEachPath(Knowledge().ComplaintStart[c], taken, path,
                [&](const std::vector<PathStep>& steps, int diagnosis) {
                  ++paths;
                  const std::string d = Diagnosis(diagnosis);
                  const auto value = [&](int fact) {
                    for (const auto& s : steps) {
                      if (s.fact == fact) return s.yes ? 1 : -1;
                    }
                    return 0;
                  };
                  for (std::size_t i = 0; i < rules.size(); ++i) {
                    const auto& r = rules[i];
                    if (!vx::tools::AppliesTo(r, c) || vx::tools::Evaluate(r.when, value) <= 0)
                      continue;
                    met.insert(i);
                    EXPECT_GE(vx::tools::UrgencyOf(d), r.at_least)
                        << in::kComplaintNames[c] << ": \"" << r.text
                        << "\" answered yes ends at: " << d;
                  }
                });
    EXPECT_GT(paths, 1) << in::kComplaintNames[c];
  }
  // A danger sign no path answers yes is a sign the rules are stale.
  for (std::size_t i = 0; i < rules.size(); ++i) {
    EXPECT_TRUE(met.count(i)) << "line " << rules[i].line << ": " << rules[i].text;
  }
}

// Every complaint has danger signs in the rules.
TEST(KnowledgeTriage, EveryComplaintHasItsDangerSigns) {
  const auto rules = DangerRules();
  for (int c = 0; c < in::kComplaints; ++c) {
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const vx::tools::Rule& r) {
      return !r.complaints.empty() && vx::tools::AppliesTo(r, c);
    })) << in::kComplaintNames[c];
  }
}

}  // namespace
