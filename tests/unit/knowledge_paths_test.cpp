// The medical knowledge as the program reads it: the compiled HW.TBL,
// Q.DAT, A.DAT and M.DAT beside the binary, loaded with the program's own
// loader. Its texts keep to the form the screen needs, and every path
// through every complaint's tree is held to the triage rules: a danger sign
// answered yes always ends in EMERGENCY or URGENT advice. (Realistic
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

#include "interrogation/built_in_lists.h"
#include "interrogation/knowledge_base.h"
#include "interrogation/text_expansion.h"
#include "support/knowledge_advice.h"
#include "vxknow/data_files.h"
#include "vxknow/diagnostics.h"

namespace {

namespace in = vx::interrogation;

using vx::test::kAdvice;
using vx::test::kEmergency;
using vx::test::kUrgent;

const in::KnowledgeBase& Knowledge() {
  static const in::KnowledgeBase kb = [] {
    in::KnowledgeBase k;
    vx::tools::Diagnostics diags;
    if (!vx::tools::LoadDataFiles(VX_BUILD_DIR, k, diags)) {
      std::ostringstream report;
      vx::tools::Print(report, diags);
      ADD_FAILURE() << "the compiled knowledge in " << VX_BUILD_DIR
                    << " does not load:\n" << report.str();
    }
    return k;
  }();
  return kb;
}

std::string Question(int fact) {
  return in::ExpandText(Knowledge().PairTable, Knowledge().QuestionLines[fact - in::kQuestionFactBase]);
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

// The danger signs: a yes to any of them must never lead to a diagnosis
// that sends the subject to a doctor later than today.
const std::vector<std::string> kDangerSigns = {
    "stiff neck", "does not fade", "confused, very drowsy", "blotchy, pale or bluish",
    "fit (seizure)", "severe headache", "no urine", "weaken immunity",
    "struggling to breathe", "fever for more than 5 days", "lips, tongue or face",
    "peeling off or blistering", "drooling", "unable to open the mouth", "trouble swallowing",
    "coughed up blood", "new lump", "thoughts of suicide", "tightness in the chest",
    "hear voices", "wake up breathless", "sweats at night", "bruise or bleed",
    "very thirsty", "vomited blood", "severe and constant", "injury to the belly",
    "pregnant, or has she missed", "testicle", "low on the right", "unable to pass stools",
    "bulge that stays out", "skin or the whites of the eyes", "brought on by exertion",
    "blood in or on the stools", "blood in the urine", "change in bowel habit"};

struct PathStep {
  int fact;
  bool yes;
};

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
    if (first) taken[f] = yes;
    path.push_back({f, yes});
    ForEachPath(in::HexValue(yes ? in::YesField(node) : in::NoField(node)), taken, path, visit);
    path.pop_back();
    if (first) taken.erase(f);
  }
}

TEST(KnowledgeTriage, EveryDangerSignAnsweredYesEndsInEmergencyOrUrgentAdvice) {
  std::set<std::string> signs_met;
  for (int c = 0; c < in::kComplaints; ++c) {
    std::map<int, bool> taken;
    std::vector<PathStep> path;
    int paths = 0;
    ForEachPath(Knowledge().ComplaintStart[c], taken, path,
                [&](const std::vector<PathStep>& steps, int diagnosis) {
                  ++paths;
                  const std::string d = Diagnosis(diagnosis);
                  const bool today = EndsWith(d, kEmergency) || EndsWith(d, kUrgent);
                  for (const auto& step : steps) {
                    if (!step.yes || step.fact <= in::kQuestionFactBase) continue;
                    const std::string q = Question(step.fact);
                    for (const auto& sign : kDangerSigns) {
                      if (!Contains(q, sign)) continue;
                      signs_met.insert(sign);
                      EXPECT_TRUE(today) << in::kComplaintNames[c] << ": \"" << q
                                         << "\" answered yes ends at: " << d;
                    }
                  }
                });
    EXPECT_GT(paths, 1) << in::kComplaintNames[c];
  }
  // A danger sign no question asks any more is a sign this list is stale.
  for (const auto& sign : kDangerSigns) EXPECT_TRUE(signs_met.count(sign)) << sign;
}

}  // namespace
