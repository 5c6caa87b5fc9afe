// Realistic subjects played through the interrogation on the medical
// knowledge the program ships: the compiled HW.TBL, Q.DAT, A.DAT and M.DAT
// beside the binary, loaded at start-up's load. Each case sets up a
// profile, chooses its complaint with the arrows, ticks its history and
// symptoms, and then answers every question the screen puts: yes exactly
// when the question holds one of the case's phrases. It ends at the
// diagnosis and advice that fit those answers.
//
// These few cases try the knowledge through the screen; the realistic
// subjects of every edition are in the case book, knowledge/cases, played
// through the same walk by `vxknow cases knowledge`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interrogation/interrogate.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/load_knowledge.h"
#include "knowledge/text_expansion.h"
#include "profile/subject_profile.h"
#include "support/harness.h"
#include "support/knowledge_advice.h"
#include "terminal/keys.h"

namespace vx::test {
namespace {

namespace in = knowledge;

constexpr int kFemale = 1, kMale = 2;

// One subject as the profile and the two checklists describe it.
struct Subject {
  int age = 30;
  int sex = kMale;
  int height_inches = 70;
  int weight_pounds = 165;
  std::string extra_symptoms;  // symptom letters ticked besides the complaint's
  std::string history;         // history letters ticked
};

// A subject of middling height and weight for the age and sex. The
// height/weight table starts at 58 inches, so most children fall outside
// it and are asked about their weight where a tree tests it.
Subject Person(int age, int sex) {
  struct Size {
    int height, weight;
  };
  static constexpr Size kChild[18] = {{26, 17},  {30, 22},  {34, 27}, {37, 31},  {40, 36},
                                      {43, 41},  {45, 46},  {48, 51}, {50, 57},  {52, 63},
                                      {54, 70},  {56, 78},  {59, 88}, {61, 100}, {63, 110},
                                      {65, 120}, {66, 128}, {67, 135}};
  Size size = sex == kMale ? Size{70, 165} : Size{64, 135};
  if (age < 18) size = kChild[age];
  return {age, sex, size.height, size.weight, "", ""};
}
Subject Man(int age) { return Person(age, kMale); }
Subject Woman(int age) { return Person(age, kFemale); }
Subject With(Subject s, std::string symptoms, std::string history = "") {
  s.extra_symptoms = std::move(symptoms);
  s.history = std::move(history);
  return s;
}
Subject Measuring(Subject s, int height_inches, int weight_pounds) {
  s.height_inches = height_inches;
  s.weight_pounds = weight_pounds;
  return s;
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

// For each complaint a danger sign (a doctor today) and a common cause,
// chosen to go over the screen's paths: the arrows to each complaint, the
// history and symptom ticks, a child, and a height outside the table
// (the weight question asked on screen).
const std::vector<Case> kCases = {
    // Abdominal pain
    {"pain moving from the navel to the lower right",
     "Abdominal pain",
     Man(19),
     {"low on the right"},
     "appendicitis",
     kEmergency},
    {"cramps with diarrhea",
     "Abdominal pain",
     With(Woman(30), "h"),
     {},
     "gastroenteritis",
     kSelfCare},
    // Abdominal pain/recurrent
    {"heavy drinker, pain to the back",
     "Abdominal pain/recurrent",
     With(Man(50), "", "cd"),
     {"burning or gnawing", "through to the back"},
     "pancreatitis",
     kUrgent},
    {"constipated child",
     "Abdominal pain/recurrent",
     With(Man(7), "t"),
     {},
     "constipation",
     kSelfCare},
    // Anxiety
    {"chest tightness",
     "Anxiety",
     Man(52),
     {"Chest pain or tightness"},
     "heart attack",
     kEmergency},
    {"lots of coffee", "Anxiety", With(Man(28), "", "e"), {}, "caffeine", kSelfCare},
    // Depression
    {"low after a recent birth",
     "Depression",
     With(Woman(31), "", "j"),
     {"for over 2 weeks"},
     "postnatal depression",
     kSoon},
    {"hears voices ten days after a birth",
     "Depression",
     With(Woman(29), "", "j"),
     {"Sees or hears things"},
     "postpartum psychosis",
     kEmergency},
    // Difficulty in sleeping
    {"hot flushes", "Difficulty in sleeping", Woman(51), {"hot flushes"}, "menopause", kSelfCare},
    {"heavy drinker with thoughts of suicide",
     "Difficulty in sleeping",
     With(Man(45), "", "cd"),
     {"suicide"},
     "suicide",
     kEmergency},
    // Fever
    {"aches and a dry cough", "Fever", With(Man(35), "dj"), {}, "flu", kSelfCare},
    {"fever, vomiting, pain moved to the lower right",
     "Fever",
     With(Man(11), "cu"),
     {"low on the right"},
     "appendicitis",
     kEmergency},
    // Rash with fever
    {"chickenpox in a child",
     "Rash with fever",
     Woman(5),
     {"small blisters"},
     "chickenpox",
     kSelfCare},
    {"measles", "Rash with fever", With(Man(4), "dq"), {"red, watery eyes"}, "measles", kUrgent},
    // General fatigue and malaise
    // Edition 3 asks every tired subject about snoring, so no tree asks the
    // weight question; a height outside the table changes nothing here.
    {"height outside the table: snoring asked",
     "General fatigue and malaise",
     Measuring(Man(48), 80, 290),
     {"snore loudly"},
     "sleep apnoea",
     kSoon},
    {"breathless lying flat after a viral illness",
     "General fatigue and malaise",
     With(Man(40), "", "g"),
     {"wake up breathless"},
     "heart failure",
     kUrgent},
    // Loss of weight/unexplained
    {"blood in the stools",
     "Loss of weight/unexplained",
     Man(45),
     {"blood in or on the stools"},
     "serious illness",
     kUrgent},
    {"underweight and afraid of gaining",
     "Loss of weight/unexplained",
     Measuring(Woman(17), 64, 100),
     {"afraid of gaining"},
     "eating disorder",
     kSoon},
    // Hoarseness
    {"after a cold", "Hoarseness", Woman(30), {"had a cold lately"}, "laryngitis", kSelfCare},
    {"sudden hoarse voice, choking on drinks",
     "Hoarseness",
     Man(61),
     {"within minutes", "on swallowing"},
     "stroke",
     kEmergency},
    // Sore throat
    {"runny nose", "Sore throat", With(Man(30), "q"), {}, "cold virus", kSelfCare},
    {"on carbimazole, sore throat and fever",
     "Sore throat",
     With(Woman(45), "a"),
     {"Weak immunity"},
     "sepsis",
     kEmergency},
};

const in::KnowledgeBase& Knowledge() {
  static const in::KnowledgeBase kb = [] {
    Harness loader;
    ScopedDirectory in_build_dir(VX_BUILD_DIR);
    in::LoadKnowledgeBase(loader.program.knowledge.Knowledge);
    return loader.program.knowledge.Knowledge;
  }();
  return kb;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A text of the knowledge as the screen shows it.
std::string Shown(std::string_view coded_line) {
  return Glyphs(in::ExpandText(Knowledge().PairTable, coded_line));
}

int ComplaintIndex(std::string_view name) {
  const auto& names = Knowledge().ComplaintNames;
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::uint32_t Bits(std::string_view letters) {
  std::uint32_t bits = 0;
  for (char c : letters) bits |= std::uint32_t{1} << (c - 'a');
  return bits;
}

// One interrogation of the case's subject, from the complaint list to
// where `keys_after_symptoms` run out.
struct Played {
  std::unique_ptr<Harness> h = std::make_unique<Harness>();
  bool waiting = false;  // the run stopped at a key it had no script for
};

Played Play(const Case& c, int complaint, std::string_view keys_after_symptoms) {
  Played run;
  Harness& h = *run.h;
  h.SetUpScreen();
  Program& p = h.program;
  p.knowledge.Knowledge = Knowledge();
  p.profile.SubjectProfile.Name = "Pat Doe";
  p.profile.SubjectProfile.BirthYear = h.system.year - c.subject.age;
  p.profile.SubjectProfile.Sex = static_cast<profile::Sex>(c.subject.sex);
  p.profile.SubjectProfile.HeightInches = c.subject.height_inches;
  p.profile.SubjectProfile.WeightPounds = c.subject.weight_pounds;
  p.profile.ProfileInMemory = true;
  profile::DrawSubjectLine(p.screen, p.profile);
  h.Press(std::vector<terminal::Key>(complaint, Ext(terminal::scan::Down))).Press(Enter());
  h.Type(c.subject.history).Press(Enter());
  h.Type(c.subject.extra_symptoms).Press(Enter());
  h.Type(keys_after_symptoms);
  run.waiting = h.Run(
      [](Program& q) { interrogation::Interrogate(q.screen, q.knowledge, q.profile, q.system); });
  return run;
}

std::string Trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The walk's window, rows 3-23, without trailing blanks.
std::vector<std::string> Transcript(const Harness& h) {
  std::vector<std::string> rows;
  for (int r = 3; r <= 23; ++r) rows.push_back(Trimmed(h.Row(r)));
  return rows;
}

// The index of the last row that holds anything, -1 when all are empty.
int LastWritten(const std::vector<std::string>& rows) {
  for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
    if (!rows[i].empty()) return i;
  }
  return -1;
}

// The text of the rows above `below` up to the empty row before them,
// joined again where the screen wrapped it.
std::string TextAbove(const std::vector<std::string>& rows, int below) {
  int first = below;
  while (first > 0 && !rows[first - 1].empty()) --first;
  std::string text;
  for (int i = first; i < below; ++i) text += (text.empty() ? "" : " ") + rows[i];
  return text;
}

// The fact whose question reads `text`, or 0.
int FactAsking(std::string_view text) {
  for (int f = in::kQuestionFactBase; f <= in::kLastFact; ++f) {
    if (Shown(Knowledge().QuestionLines[f - in::kQuestionFactBase]) == text) return f;
  }
  return 0;
}

// The diagnosis line that reads `text`, or 0.
int DiagnosisReading(std::string_view text) {
  for (int d = 1; d <= in::kDiagnosisCount; ++d) {
    if (Shown(Knowledge().DiagnosisLines[d]) == text) return d;
  }
  return 0;
}

std::string Listed(const std::vector<std::string>& asked) {
  std::string out;
  for (const auto& q : asked) out += "  " + q + "\n";
  return out;
}

class KnowledgeInterrogation : public ::testing::TestWithParam<Case> {};

TEST_P(KnowledgeInterrogation, AsksTheCaseItsQuestionsAndEndsAtItsDiagnosisAndAdvice) {
  const Case& c = GetParam();
  const int complaint = ComplaintIndex(c.complaint);
  ASSERT_NE(complaint, -1) << "no complaint " << c.complaint;

  // Answer each question as it comes up, then play again with one more
  // answer, until the diagnosis shows.
  std::string answers;
  std::vector<std::string> asked;
  std::vector<int> asked_facts;
  Played end;
  for (;;) {
    end = Play(c, complaint, answers);
    ASSERT_TRUE(end.waiting) << "the interrogation ended before its diagnosis\n" << end.h->Dump();
    if (answers.empty()) {
      // A letter the complaint already ticks would untick it.
      const auto preset = static_cast<std::uint32_t>(Knowledge().ComplaintSymptoms[complaint]);
      ASSERT_EQ(preset & Bits(c.subject.extra_symptoms), 0u) << "ticks a preset symptom";
      EXPECT_EQ(end.h->program.profile.SubjectProfile.SymptomFlags,
                preset | Bits(c.subject.extra_symptoms));
      EXPECT_EQ(end.h->program.profile.SubjectProfile.HistoryFlags, Bits(c.subject.history));
    }
    const auto rows = Transcript(*end.h);
    const int last = LastWritten(rows);
    ASSERT_GE(last, 1) << end.h->Dump();
    if (rows[last] != "(y/n)?") break;

    const std::string question = TextAbove(rows, last);
    const int f = FactAsking(question);
    ASSERT_NE(f, 0) << "\"" << question << "\" is no question of the knowledge\n" << end.h->Dump();
    ASSERT_EQ(std::count(asked_facts.begin(), asked_facts.end(), f), 0)
        << "asked twice: " << question << "\n"
        << Listed(asked);
    asked.push_back(question);
    asked_facts.push_back(f);
    const bool yes = std::any_of(c.yes.begin(), c.yes.end(), [&](const std::string& phrase) {
      return Contains(question, phrase);
    });
    answers += yes ? 'y' : 'n';
  }

  for (const auto& phrase : c.yes) {
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                            [&](const std::string& q) { return Contains(q, phrase); }))
        << "never asked about \"" << phrase << "\"\n"
        << Listed(asked);
  }

  // The end of the transcript: the last answer, the heading, the
  // diagnosis and the key prompt.
  const auto rows = Transcript(*end.h);
  const int prompt = LastWritten(rows);
  ASSERT_EQ(rows[prompt], std::string(29, ' ') + ">>> Press any key <<<") << end.h->Dump();
  ASSERT_GE(prompt, 5) << end.h->Dump();
  const std::string shown = TextAbove(rows, prompt - 1);
  const int d = DiagnosisReading(shown);
  ASSERT_NE(d, 0) << "\"" << shown << "\" is no diagnosis of the knowledge\n" << end.h->Dump();
  EXPECT_TRUE(Contains(shown, c.diagnosis)) << shown << "\nasked:\n" << Listed(asked);
  EXPECT_TRUE(EndsWith(shown, c.advice)) << shown << "\nasked:\n" << Listed(asked);

  std::vector<std::string> expected;
  if (!asked.empty()) {
    for (const auto& line : in::WrapText(asked.back())) expected.push_back(line);
    expected.push_back(answers.back() == 'y' ? "(y/n)? Y" : "(y/n)? N");
  }
  expected.insert(expected.end(), {"", "POSSIBLE DIAGNOSIS:", ""});
  for (const auto& line : in::WrapText(shown)) expected.push_back(line);
  expected.insert(expected.end(), {"", std::string(28, ' ') + " >>> Press any key <<< "});
  const int first_row = 3 + prompt - static_cast<int>(expected.size()) + 1;
  ASSERT_GE(first_row, 3) << end.h->Dump();
  EXPECT_TRUE(RowsAre(*end.h, first_row, expected));
  if (asked.empty()) {
    EXPECT_EQ(first_row, 3);
  }

  // Any key then ends the interrogation.
  EXPECT_FALSE(Play(c, complaint, answers + " ").waiting);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.complaint + "_" + info.param.what;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, KnowledgeInterrogation, ::testing::ValuesIn(kCases), CaseName);

// Every complaint is played to a danger sign (a doctor today) and to a
// common cause (a doctor later, or care at home).
TEST(KnowledgeInterrogationCases, EveryComplaintReachesBothKindsOfAdvice) {
  for (const auto& complaint : Knowledge().ComplaintNames) {
    const auto today = std::count_if(kCases.begin(), kCases.end(), [&](const Case& c) {
      return c.complaint == complaint && SendsToADoctorToday(c.advice);
    });
    const auto later = std::count_if(kCases.begin(), kCases.end(), [&](const Case& c) {
      return c.complaint == complaint && !SendsToADoctorToday(c.advice);
    });
    EXPECT_GE(today, 1) << complaint;
    EXPECT_GE(later, 1) << complaint;
  }
}

}  // namespace
}  // namespace vx::test
