// The medical knowledge as the program reads it: the compiled HW.TBL,
// Q.DAT, A.DAT and M.DAT beside the binary, loaded with the program's own
// loader. Realistic subjects are walked through each complaint's tree the
// way an interrogation walks it, and every path is held to the triage rules:
// a danger sign answered yes always ends in EMERGENCY or URGENT advice.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interrogation/built_in_lists.h"
#include "interrogation/knowledge_base.h"
#include "interrogation/text_expansion.h"
#include "vxknow/data_files.h"
#include "vxknow/diagnostics.h"

namespace {

namespace in = vx::interrogation;

constexpr std::array<std::string_view, 4> kAdvice = {
    "EMERGENCY: get medical help now.", "URGENT: see a doctor today.",
    "SOON: see a doctor within a few days.",
    "SELF-CARE: treat at home; see a doctor if it gets worse or lasts."};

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

int ComplaintIndex(std::string_view name) {
  const auto it = std::find(in::kComplaintNames.begin(), in::kComplaintNames.end(), name);
  EXPECT_NE(it, in::kComplaintNames.end()) << name;
  return static_cast<int>(it - in::kComplaintNames.begin());
}

// One subject as the profile and the two checklists describe it.
struct Subject {
  int age = 30;
  int sex = 2;                  // 1 female, 2 male
  std::string extra_symptoms;   // symptom letters ticked besides the complaint's
  std::string history;          // history letters ticked
  int weight_class = 1;         // as WeightClass gives it
};

// The facts an interrogation knows before its first question.
std::array<int, 190> KnownFacts(const Subject& s, int complaint) {
  std::array<int, 190> facts{};
  const int age = std::min(s.age, 69);
  for (int n = 0; n <= 70; ++n) facts[n] = n <= age ? 1 : -1;
  facts[71] = s.sex == 2 ? 1 : -1;
  facts[72] = s.sex == 2 ? -1 : 1;
  facts[73] = s.sex == 1 && age > 13 && age < 50 ? 1 : -1;
  std::int32_t symptoms = in::kComplaintSymptoms[complaint];
  for (char c : s.extra_symptoms) symptoms |= std::int32_t{1} << (c - 'a');
  for (int n = 0; n <= 23; ++n) facts[74 + n] = (symptoms >> n) & 1 ? 1 : -1;
  for (int n = 0; n <= 10; ++n) {
    const bool ticked = s.history.find(static_cast<char>('a' + n)) != std::string::npos;
    facts[98 + n] = ticked ? 1 : -1;
  }
  facts[109] = facts[110] = facts[111] = -1;
  if (s.weight_class == 2) facts[110] = 1;
  if (s.weight_class == 1) facts[109] = 1;
  if (s.weight_class == -1) facts[111] = 1;
  if (s.weight_class == 0) facts[109] = facts[110] = facts[111] = 0;
  return facts;
}

struct Walk {
  std::vector<std::string> asked;  // the questions, in the order put
  std::string diagnosis;           // empty when the walk went wrong
  std::string fault;
  std::string Transcript() const {
    std::string t;
    for (const auto& q : asked) t += "  Q: " + q + "\n";
    return t + "  => " + (diagnosis.empty() ? fault : diagnosis) + "\n";
  }
};

// Walks a complaint's tree as the interrogation does: a known fact is
// followed, an unknown one is put as its question and answered yes exactly
// when the question holds one of the `yes` phrases.
Walk WalkTree(const Subject& s, int complaint, const std::vector<std::string>& yes) {
  const auto& kb = Knowledge();
  auto facts = KnownFacts(s, complaint);
  Walk w;
  int line = kb.ComplaintStart[complaint];
  for (int steps = 0; steps <= in::kNodeCount; ++steps) {
    const std::string& node = kb.NodeLines[line];
    if (in::IsLeaf(node)) {
      w.diagnosis = Diagnosis(in::HexValue(in::NoField(node)));
      return w;
    }
    const int f = in::HexValue(in::FactField(node));
    if (f < 1 || f > in::kLastFact) {
      w.fault = "node " + std::to_string(line) + " tests fact " + std::to_string(f);
      return w;
    }
    if (facts[f] == 0) {
      if (f <= in::kQuestionFactBase) {
        w.fault = "node " + std::to_string(line) + " would ask known fact " + std::to_string(f);
        return w;
      }
      const std::string q = Question(f);
      w.asked.push_back(q);
      const bool answer = std::any_of(yes.begin(), yes.end(),
                                      [&](const std::string& p) { return Contains(q, p); });
      facts[f] = answer ? 1 : -1;
    }
    line = in::HexValue(facts[f] == 1 ? in::YesField(node) : in::NoField(node));
  }
  w.fault = "the walk does not end";
  return w;
}

struct Case {
  std::string what;
  std::string complaint;
  Subject subject;
  std::vector<std::string> yes;  // phrases of the questions answered yes
  std::string diagnosis;         // a phrase of the diagnosis reached
  std::string_view advice;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.complaint << ": " << c.what; }

constexpr std::string_view kEmergency = kAdvice[0], kUrgent = kAdvice[1], kSoon = kAdvice[2],
                           kSelfCare = kAdvice[3];

Subject Man(int age) { return {age, 2, "", "", 1}; }
Subject Woman(int age) { return {age, 1, "", "", 1}; }
Subject With(Subject s, std::string symptoms, std::string history = "") {
  s.extra_symptoms = std::move(symptoms);
  s.history = std::move(history);
  return s;
}

class KnowledgeCase : public ::testing::TestWithParam<Case> {};

TEST_P(KnowledgeCase, EndsAtTheDiagnosisAndAdviceThatFitTheAnswers) {
  const Case& c = GetParam();
  const Walk w = WalkTree(c.subject, ComplaintIndex(c.complaint), c.yes);
  ASSERT_FALSE(w.diagnosis.empty()) << w.Transcript();
  EXPECT_TRUE(Contains(w.diagnosis, c.diagnosis)) << w.Transcript();
  EXPECT_TRUE(EndsWith(w.diagnosis, c.advice)) << w.Transcript();
  for (const auto& phrase : c.yes) {
    EXPECT_TRUE(std::any_of(w.asked.begin(), w.asked.end(),
                            [&](const std::string& q) { return Contains(q, phrase); }))
        << "never asked about \"" << phrase << "\"\n" << w.Transcript();
  }
}

// For each complaint at least one danger sign and one common cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnowledgeCase,
    ::testing::Values(
        // Abdominal pain
        Case{"pain moving from the navel to the lower right", "Abdominal pain", Man(19),
             {"low on the right"}, "appendicitis", kEmergency},
        Case{"missed period with belly pain", "Abdominal pain", Woman(27),
             {"missed a period"}, "ectopic pregnancy", kEmergency},
        Case{"boy with a swollen testicle", "Abdominal pain", Man(14),
             {"testicle"}, "twisted testicle", kEmergency},
        Case{"cramps with diarrhea", "Abdominal pain", With(Woman(30), "h"),
             {}, "gastroenteritis", kSelfCare},
        Case{"burning urine, no fever", "Abdominal pain", Woman(55),
             {"burning when passing urine"}, "bladder or urine infection", kSoon},
        Case{"fever without diarrhea", "Abdominal pain", With(Man(40), "a"),
             {}, "infection or inflammation in the belly", kUrgent},
        Case{"mild pain in an older man", "Abdominal pain", Man(72),
             {}, "serious illness", kUrgent},
        Case{"mild pain in a young man", "Abdominal pain", Man(25),
             {}, "indigestion", kSelfCare},
        // Abdominal pain/recurrent
        Case{"black, tar-like stools", "Abdominal pain/recurrent", Man(60),
             {"black, tar-like stools"}, "bleeding in the stomach", kEmergency},
        Case{"losing weight", "Abdominal pain/recurrent", With(Woman(38), "k"),
             {}, "serious illness", kUrgent},
        Case{"pain on exertion", "Abdominal pain/recurrent", Man(64),
             {"brought on by exertion"}, "angina", kUrgent},
        Case{"bloated most days after fifty", "Abdominal pain/recurrent", Woman(58),
             {"bloated"}, "serious illness", kUrgent},
        Case{"eased by opening the bowels", "Abdominal pain/recurrent", Woman(32),
             {"opening the bowels"}, "irritable bowel", kSoon},
        Case{"duodenal ulcer", "Abdominal pain/recurrent", Man(45),
             {"burning or gnawing", "empty stomach"}, "ulcer", kSoon},
        Case{"heavy drinker, pain to the back", "Abdominal pain/recurrent",
             With(Man(50), "", "cd"), {"burning or gnawing", "through to the back"},
             "pancreatitis", kUrgent},
        Case{"heartburn", "Abdominal pain/recurrent", Man(30),
             {"burning or gnawing", "heartburn"}, "acid reflux", kSelfCare},
        Case{"periods that stop school", "Abdominal pain/recurrent", Woman(17),
             {"with her periods", "misses work or school"}, "endometriosis", kSoon},
        Case{"constipated child", "Abdominal pain/recurrent", With(Man(7), "t"),
             {}, "constipation", kSelfCare},
        Case{"pregnant", "Abdominal pain/recurrent", With(Woman(29), "", "i"),
             {"pregnant"}, "ectopic pregnancy", kUrgent},
        // Anxiety
        Case{"thoughts of suicide", "Anxiety", Woman(22),
             {"suicide"}, "suicide", kEmergency},
        Case{"chest tightness", "Anxiety", Man(52),
             {"tightness in the chest"}, "heart attack", kEmergency},
        Case{"too hot and shaky", "Anxiety", Woman(34),
             {"too hot"}, "overactive thyroid", kSoon},
        Case{"lots of coffee", "Anxiety", With(Man(28), "", "e"),
             {}, "caffeine", kSelfCare},
        Case{"worry and panic", "Anxiety", Woman(24), {}, "anxiety disorder", kSoon},
        // Depression
        Case{"thoughts of self-harm", "Depression", Man(19),
             {"self-harm"}, "suicide", kEmergency},
        Case{"hearing voices", "Depression", Man(24),
             {"hear voices"}, "psychosis", kUrgent},
        Case{"low for two months", "Depression", Woman(40),
             {"more than 2 weeks"}, "depression", kSoon},
        Case{"low after a recent birth", "Depression", With(Woman(31), "", "j"),
             {"more than 2 weeks"}, "postnatal depression", kSoon},
        Case{"low for a few days", "Depression", Man(45), {}, "passing low mood", kSelfCare},
        // Difficulty in sleeping
        Case{"wakes up breathless", "Difficulty in sleeping", Man(74),
             {"wake up breathless"}, "heart failure", kUrgent},
        Case{"depressed with thoughts of suicide", "Difficulty in sleeping",
             With(Woman(35), "x"), {"suicide"}, "suicide", kEmergency},
        Case{"coffee at night", "Difficulty in sleeping", With(Man(40), "", "e"),
             {}, "caffeine", kSelfCare},
        Case{"hot flushes", "Difficulty in sleeping", Woman(51),
             {"hot flushes"}, "menopause", kSelfCare},
        Case{"nothing found", "Difficulty in sleeping", Man(30), {}, "insomnia", kSelfCare},
        // Fever
        Case{"stiff neck", "Fever", Man(20), {"stiff neck"}, "meningitis", kEmergency},
        Case{"rash that does not fade", "Fever", Woman(3),
             {"does not fade"}, "sepsis", kEmergency},
        Case{"struggling to breathe", "Fever", Man(68),
             {"struggling to breathe"}, "pneumonia", kEmergency},
        Case{"baby under one", "Fever", Man(0), {}, "baby under one year", kUrgent},
        Case{"back from the tropics", "Fever", Woman(40),
             {"tropical country"}, "malaria", kUrgent},
        Case{"pregnant", "Fever", With(Woman(28), "", "i"),
             {}, "during or just after pregnancy", kUrgent},
        Case{"earache in a child", "Fever", Man(3), {"earache"}, "ear infection", kSelfCare},
        Case{"sore throat", "Fever", With(Woman(9), "f"), {}, "tonsillitis", kSoon},
        Case{"green phlegm", "Fever", With(Man(45), "d"),
             {"phlegm"}, "chest infection", kSoon},
        Case{"aches and a dry cough", "Fever", With(Man(35), "dj"), {}, "flu", kSelfCare},
        // Rash with fever
        Case{"rash that does not fade", "Rash with fever", Man(2),
             {"does not fade"}, "meningitis", kEmergency},
        Case{"swelling lips", "Rash with fever", Woman(33),
             {"lips, tongue or face"}, "severe allergic", kEmergency},
        Case{"chickenpox in a child", "Rash with fever", Woman(5),
             {"small blisters"}, "chickenpox", kSelfCare},
        Case{"chickenpox in an adult", "Rash with fever", Man(30),
             {"small blisters"}, "chickenpox", kUrgent},
        Case{"baby", "Rash with fever", Woman(0), {}, "babies", kUrgent},
        Case{"blotchy rash in a child", "Rash with fever", Man(6), {}, "viral rash", kSoon},
        // General fatigue and malaise
        Case{"night sweats", "General fatigue and malaise", Man(60),
             {"sweats at night"}, "serious illness", kUrgent},
        Case{"very thirsty", "General fatigue and malaise", Woman(52),
             {"very thirsty"}, "diabetes", kUrgent},
        Case{"pale and breathless", "General fatigue and malaise", Woman(26),
             {"pale"}, "anaemia", kSoon},
        Case{"after flu", "General fatigue and malaise", With(Man(30), "", "g"),
             {}, "after a recent illness", kSelfCare},
        Case{"overweight snorer", "General fatigue and malaise", Subject{48, 2, "", "", 2},
             {"snore loudly"}, "sleep apnoea", kSoon},
        Case{"height outside the table: overweight asked", "General fatigue and malaise",
             Subject{48, 2, "", "", 0}, {"overweight for", "snore loudly"}, "sleep apnoea",
             kSoon},
        Case{"busy and stressed", "General fatigue and malaise", Woman(35),
             {}, "stress", kSelfCare},
        // Loss of weight/unexplained
        Case{"blood in the stools", "Loss of weight/unexplained", Man(45),
             {"blood in or on the stools"}, "serious illness", kUrgent},
        Case{"food sticks", "Loss of weight/unexplained", Man(40),
             {"trouble swallowing"}, "serious illness", kUrgent},
        Case{"over fifty", "Loss of weight/unexplained", Woman(66),
             {}, "serious illness", kUrgent},
        Case{"underweight and afraid of gaining", "Loss of weight/unexplained",
             Subject{17, 1, "", "", -1}, {"afraid of gaining"}, "eating disorder", kSoon},
        Case{"thirsty", "Loss of weight/unexplained", Man(22),
             {"very thirsty"}, "diabetes", kUrgent},
        Case{"diarrhea", "Loss of weight/unexplained", With(Woman(30), "h"),
             {}, "coeliac", kSoon},
        // Hoarseness
        Case{"struggling to breathe", "Hoarseness", Man(3),
             {"struggling to breathe"}, "block breathing", kEmergency},
        Case{"smoker, hoarse for a month", "Hoarseness", With(Man(40), "", "a"),
             {"more than 3 weeks"}, "growth", kUrgent},
        Case{"barking cough in a toddler", "Hoarseness", Woman(2),
             {"barking cough"}, "croup", kSoon},
        Case{"after a cold", "Hoarseness", Woman(30),
             {"cold, cough or sore throat"}, "laryngitis", kSelfCare},
        Case{"steroid inhaler", "Hoarseness", Man(35),
             {"steroid inhaler"}, "side effect of a medicine", kSoon},
        // Sore throat
        Case{"drooling", "Sore throat", Man(4), {"drooling"}, "block breathing", kEmergency},
        Case{"one side, muffled voice", "Sore throat", Woman(24),
             {"one side"}, "quinsy", kUrgent},
        Case{"runny nose", "Sore throat", With(Man(30), "q"), {}, "cold virus", kSelfCare},
        Case{"white spots on the tonsils", "Sore throat", Woman(8),
             {"white spots"}, "tonsillitis", kSoon},
        Case{"smoker, sore for a month", "Sore throat", With(Man(55), "", "a"),
             {"more than 3 weeks"}, "growth", kUrgent}));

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
