// The interrogation from the PROJECT menu: the entry check, the complaint
// and the checklists, the walk over small hand-made trees, the diagnosis
// and every way back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interrogation/interrogate.h"
#include "knowledge/facts.h"
#include "profile/subject_profile.h"
#include "shell/menus.h"
#include "support/harness.h"
#include "support/knowledge_fixture.h"
#include "terminal/keys.h"

namespace vx::test {
namespace {

using terminal::scan::Down;

constexpr int kFemale = 1, kMale = 2;

// Row 2 for the subject "Ann Lee".
std::string SubjectLine() {
  return " " + Glyphs(std::string(29, '\xCD')) + " SUBJECT: ANN LEE " +
         Glyphs(std::string(31, '\xCD'));
}

using Script = std::vector<terminal::Key>;

Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Into PROJECT, Interrogate, the first complaint, both lists accepted as
// they open.
Script ToTheWalk() { return Keys("24") + Script{Enter(), Enter(), Enter()}; }

// `n` presses of the down arrow.
Script Downs(int n) { return Script(n, Ext(Down)); }

// Each case sets up the subject and the knowledge in `p`; every run then
// starts the menus from TOP in a fresh program holding a copy of them,
// with the keys of its script ("2" opens PROJECT, "4" runs Interrogate).
// A run ends where its keys run out, so a case looks at a screen half-way
// by running a shorter script.
struct Interrogation : ::testing::Test {
  Harness setup;
  Program& p = setup.program;
  std::vector<std::unique_ptr<Harness>> runs;

  Interrogation() {
    FillComplaintNames(p);
    p.profile.SubjectProfile.Name = "Ann Lee";
    p.profile.SubjectProfile.BirthYear = setup.system.year - 30;
    p.profile.SubjectProfile.Sex = static_cast<profile::Sex>(kFemale);
    p.profile.SubjectProfile.HeightInches = 80;  // beyond the height/weight table
    p.profile.SubjectProfile.WeightPounds = 150;
    p.profile.ProfileInMemory = true;
    p.knowledge.Knowledge.ComplaintStart.fill(1);
    p.knowledge.Knowledge.NodeLines[1] = Leaf(1);
    p.knowledge.Knowledge.DiagnosisLines[1] = "Nothing to worry about.";
    p.knowledge.Knowledge.DiagnosisLines[2] = "Something to look into.";
  }

  // A subject of this age and sex.
  void Subject(int age, int sex) {
    p.profile.SubjectProfile.BirthYear = setup.system.year - age;
    p.profile.SubjectProfile.Sex = static_cast<profile::Sex>(sex);
  }

  Harness& Run(const Script& script) {
    Harness& run = *runs.emplace_back(std::make_unique<Harness>());
    run.SetUpScreen();
    Program& q = run.program;
    q.profile.SubjectProfile = p.profile.SubjectProfile;
    q.profile.ProfileInMemory = p.profile.ProfileInMemory;
    q.knowledge.Knowledge = p.knowledge.Knowledge;
    q.profile.ChildBearingAge = p.profile.ChildBearingAge;
    if (q.profile.ProfileInMemory) profile::DrawSubjectLine(q.screen, q.profile);
    run.Press(script);
    EXPECT_TRUE(run.Run([](Program& q) {
      shell::Head head = shell::Head::Top;
      for (;;) head = shell::RunHead(q, head);
    })) << "the menus ended";
    return run;
  }

  // The PROJECT menu with the TOP box behind it, as it first stands.
  std::vector<std::string> MenuScreen() {
    const Harness& before = Run(Keys("2"));
    std::vector<std::string> rows;
    for (int r = 1; r <= 25; ++r) rows.push_back(before.Row(r));
    return rows;
  }
  ::testing::AssertionResult ShowsTheProjectMenu(const Harness& run) {
    return RowsAre(run, 1, MenuScreen());
  }
};

// Columns first..last of a row of UTF-8 glyphs.
std::string Columns(const std::string& row, int first, int last) {
  std::string out;
  int column = 0;
  for (unsigned char c : row) {
    if ((c & 0xC0) != 0x80) ++column;
    if (column >= first && column <= last) out += static_cast<char>(c);
  }
  return out;
}

// "Operation cancelled" (no full stop) in its box on rows 10-12, columns
// 30-52.
::testing::AssertionResult ShowsTheCancelNotice(const terminal::PauseRecord& pause) {
  const std::vector<std::string> box = {"╔═════════════════════╗", "║ Operation cancelled ║",
                                        "╚═════════════════════╝"};
  if (pause.seconds != 2) return ::testing::AssertionFailure() << "a pause of " << pause.seconds;
  for (int i = 0; i < 3; ++i) {
    if (Columns(pause.rows[9 + i], 30, 52) != box[i]) {
      return ::testing::AssertionFailure() << "row " << 10 + i << ": " << pause.rows[9 + i];
    }
  }
  return ::testing::AssertionSuccess();
}

int QuestionsOnScreen(const Harness& run) {
  int n = 0;
  for (int r = 3; r <= 23; ++r) n += run.Row(r).rfind("(y/n)? ", 0) == 0;
  return n;
}

TEST_F(Interrogation, WithoutAProfileOnlyTheNoticeThenTheProjectMenu) {
  p.profile.ProfileInMemory = false;
  p.knowledge.AnswerTable.fill(7);
  const Harness& notice = Run(Keys("24"));
  EXPECT_TRUE(RowsAre(notice, 8,
                      {
                          "                         ╔═════════════════════════════╗",
                          "                         ║         INTERROGATE         ║",
                          "                         ╟─────────────────────────────╢",
                          "                         ║                             ║",
                          "                         ║    No profile in memory!    ║",
                          "                         ║   Use PROJECT/NEW PROFILE   ║",
                          "                         ║                             ║",
                          "                         ╚═══════►Press any key◄═══════╝",
                      }));
  const Harness& after = Run(Keys("24 "));
  EXPECT_TRUE(ShowsTheProjectMenu(after));
  EXPECT_EQ(after.program.knowledge.AnswerTable, decltype(p.knowledge.AnswerTable){})
      << "nothing was set";
}

TEST_F(Interrogation, OneQuestionThenTheDiagnosisAndItsKeyPrompt) {
  p.knowledge.Knowledge.NodeLines[1] = Node(120, 2, 3);
  p.knowledge.Knowledge.NodeLines[2] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[3] = Leaf(1);
  p.knowledge.Knowledge.QuestionLines[120 - 109] = "Does the subject sleep well?";
  // Keys other than Y, N and ESC are ignored at the prompt.
  const Script answers = ToTheWalk() + Keys("x?") + Script{F(1), Enter()} + Keys("y");
  const Harness& diagnosis = Run(answers);
  EXPECT_TRUE(RowsAre(diagnosis, 2,
                      {
                          SubjectLine(),
                          "",
                          "Does the subject sleep well?",
                          "(y/n)? Y",
                          "",
                          "POSSIBLE DIAGNOSIS:",
                          "",
                          "Something to look into.",
                          "",
                          "                             >>> Press any key <<< ",
                          "",
                      }));
  EXPECT_TRUE(ColoursAre(diagnosis, 11, {std::string(28, '.') + std::string(23, 'R') + "."}));
  EXPECT_TRUE(ColoursAre(diagnosis, 12, {"."}));
  EXPECT_EQ(diagnosis.program.knowledge.AnswerTable[120], knowledge::kYes);

  // Any key, extended ones too, leads back to the menu.
  EXPECT_TRUE(ShowsTheProjectMenu(Run(answers + Script{Ext(terminal::scan::F5)})));
}

TEST_F(Interrogation, AnswerNGoesDownTheNoBranch) {
  p.knowledge.Knowledge.NodeLines[1] = Node(120, 2, 3);
  p.knowledge.Knowledge.NodeLines[2] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[3] = Leaf(1);
  p.knowledge.Knowledge.QuestionLines[11] = "Is the subject tired?";
  const Harness& run = Run(ToTheWalk() + Keys("n"));
  EXPECT_TRUE(RowsAre(run, 5, {"(y/n)? N"}));
  EXPECT_TRUE(RowsAre(run, 9, {"Nothing to worry about."}));
  EXPECT_EQ(run.program.knowledge.AnswerTable[120], knowledge::kNo);
}

TEST_F(Interrogation, ALeafAtTheStartLineShowsTheDiagnosisWithoutAQuestion) {
  p.knowledge.Knowledge.ComplaintStart[2] = 7;
  p.knowledge.Knowledge.NodeLines[7] = Leaf(2);
  const Harness& run = Run(Keys("24") + Downs(2) + Script{Enter(), Enter(), Enter()});
  EXPECT_TRUE(RowsAre(run, 3,
                      {"", "POSSIBLE DIAGNOSIS:", "", "Something to look into.", "",
                       "                             >>> Press any key <<< "}));
}

// A node on a fact the profile answers: the branch taken shows which way
// the fact went, and nothing is asked.
TEST_F(Interrogation, AgeAndSexFactsChooseTheBranchWithoutAsking) {
  struct Case {
    int age, sex, fact;
    bool yes;
  };
  const std::vector<Case> cases = {
      {0, kMale, 0, true},      {0, kMale, 1, false},    {30, kMale, 30, true},
      {30, kMale, 31, false},   {69, kMale, 69, true},   {69, kMale, 70, false},
      {70, kMale, 69, true},    {70, kMale, 70, false},  {95, kMale, 69, true},
      {95, kMale, 70, false},   {30, kMale, 71, true},   {30, kMale, 72, false},
      {30, kFemale, 71, false}, {30, kFemale, 72, true}, {13, kFemale, 73, false},
      {14, kFemale, 73, true},  {49, kFemale, 73, true}, {50, kFemale, 73, false},
      {30, kMale, 73, false},
  };
  p.knowledge.Knowledge.NodeLines[2] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[3] = Leaf(1);
  for (const auto& c : cases) {
    SCOPED_TRACE("age " + std::to_string(c.age) + " sex " + std::to_string(c.sex) + " fact " +
                 std::to_string(c.fact));
    Subject(c.age, c.sex);
    // Fact 0 is written "000", which marks a leaf; such a node cannot
    // exist, so age 0 is shown by fact 1 alone.
    if (c.fact == 0) continue;
    p.knowledge.Knowledge.NodeLines[1] = Node(c.fact, 2, 3);
    const Harness& run = Run(ToTheWalk());
    EXPECT_TRUE(RowsAre(run, 3,
                        {"", "POSSIBLE DIAGNOSIS:", "",
                         c.yes ? "Something to look into." : "Nothing to worry about."}));
    EXPECT_EQ(run.program.profile.SubjectProfile.Age, std::min(c.age, 69));
  }
}

TEST_F(Interrogation, ChildBearingAgeDecidesTheHistoryItemsOffered) {
  struct Case {
    int age, sex;
    bool offered;
  };
  for (const auto& c : {Case{13, kFemale, false}, Case{14, kFemale, true}, Case{49, kFemale, true},
                        Case{50, kFemale, false}, Case{30, kMale, false}}) {
    SCOPED_TRACE("age " + std::to_string(c.age) + " sex " + std::to_string(c.sex));
    Subject(c.age, c.sex);
    p.profile.ChildBearingAge = !c.offered;  // left over from an earlier run
    const Harness& run = Run(Keys("24") + Script{Enter()} + Keys("k"));
    EXPECT_EQ(run.program.profile.ChildBearingAge, c.offered);
    EXPECT_EQ(run.Span(17, 8, 15), c.offered ? " <k> [X]" : "        ");
    EXPECT_EQ(run.program.profile.SubjectProfile.HistoryFlags, c.offered ? 1024 : 0);
  }
}

TEST_F(Interrogation, HistoryTicksBecomeFacts) {
  p.knowledge.Knowledge.NodeLines[1] = Node(98 + 3, 2, 3);  // history item d
  p.knowledge.Knowledge.NodeLines[2] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[3] = Leaf(1);
  p.profile.SubjectProfile.HistoryFlags = 8;  // an earlier run's ticks do not count
  const Harness& ticked = Run(Keys("24") + Script{Enter()} + Keys("ad") + Script{Enter(), Enter()});
  EXPECT_TRUE(RowsAre(ticked, 6, {"Something to look into."}));
  EXPECT_EQ(ticked.program.knowledge.AnswerTable[98], knowledge::kYes);
  EXPECT_EQ(ticked.program.knowledge.AnswerTable[99], knowledge::kNo);
  const Harness& unticked = Run(ToTheWalk());
  EXPECT_TRUE(RowsAre(unticked, 6, {"Nothing to worry about."}));
}

TEST_F(Interrogation, TheComplaintPresetsTheSymptomList) {
  struct Case {
    int complaint;
    std::int32_t preset;
    std::vector<std::pair<int, int>> marks;  // (row, column) ticked
  };
  const std::vector<Case> cases = {
      {4, 0, {}},                         // Difficulty in sleeping
      {5, 1, {{7, 14}}},                  // Fever: a
      {9, 2097153, {{7, 14}, {16, 48}}},  // Rash with fever: a and v
  };
  p.knowledge.Knowledge.ComplaintSymptoms = {1 << 20, 1 << 20, 1 << 11, 1 << 23, 0,     1,
                                             1 << 6,  1 << 17, 1 << 10, 2097153, 1 << 5};
  for (const auto& c : cases) {
    SCOPED_TRACE("complaint " + std::to_string(c.complaint));
    const Harness& run = Run(Keys("24") + Downs(c.complaint) + Script{Enter(), Enter()});
    int ticks = 0;
    for (int row = 7; row <= 18; ++row) {
      for (int column : {14, 48}) ticks += run.Span(row, column, column) == "X";
    }
    EXPECT_EQ(ticks, static_cast<int>(c.marks.size()));
    for (auto [row, column] : c.marks) EXPECT_EQ(run.Span(row, column, column), "X");
    EXPECT_EQ(run.program.profile.SubjectProfile.SymptomFlags,
              static_cast<std::uint32_t>(c.preset));
  }
}

TEST_F(Interrogation, APresetSymptomUntickedCountsAsNo) {
  p.knowledge.Knowledge.ComplaintStart[5] = 10;
  p.knowledge.Knowledge.ComplaintSymptoms[5] = 1;  // Fever: item a
  p.knowledge.Knowledge.NodeLines[10] = Node(74, 2, 3);
  p.knowledge.Knowledge.NodeLines[2] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[3] = Leaf(1);
  const Script to_symptoms = Keys("24") + Downs(5) + Script{Enter(), Enter()};
  const Harness& kept = Run(to_symptoms + Script{Enter()});
  EXPECT_TRUE(RowsAre(kept, 6, {"Something to look into."}));
  const Harness& unticked = Run(to_symptoms + Keys("a") + Script{Enter()});
  EXPECT_EQ(unticked.program.profile.SubjectProfile.SymptomFlags, 0u);
  EXPECT_EQ(unticked.program.knowledge.AnswerTable[74], knowledge::kNo);
  EXPECT_TRUE(RowsAre(unticked, 6, {"Nothing to worry about."}));
}

// Facts 109-111 are asked only when the table does not cover the height.
TEST_F(Interrogation, WeightFactsAreAskedOnlyForAHeightOutsideTheTable) {
  // Males of 62-76 inches: 140-180 pounds is normal at every height.
  for (int step = 0; step < 15; ++step) {
    p.knowledge.Knowledge.HeightWeightTable[1][0][step] = 140;
    p.knowledge.Knowledge.HeightWeightTable[1][1][step] = 180;
  }
  p.knowledge.Knowledge.NodeLines[1] = Node(110, 2, 4);
  p.knowledge.Knowledge.NodeLines[2] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[4] = Node(109, 5, 6);
  p.knowledge.Knowledge.NodeLines[5] = Leaf(1);
  p.knowledge.Knowledge.NodeLines[6] = Leaf(2);
  p.knowledge.Knowledge.QuestionLines[1] = "Is the subject overweight?";
  p.profile.SubjectProfile.Sex = static_cast<profile::Sex>(kMale);

  p.profile.SubjectProfile.HeightInches = 70;
  const Harness& covered = Run(ToTheWalk());
  EXPECT_EQ(QuestionsOnScreen(covered), 0);
  EXPECT_TRUE(RowsAre(covered, 6, {"Nothing to worry about."}));

  // At 80 inches both are asked; fact 109 has no question line, so its
  // question shows as an empty line before the prompt.
  p.profile.SubjectProfile.HeightInches = 80;
  const Harness& tall = Run(ToTheWalk() + Keys("nn"));
  EXPECT_TRUE(RowsAre(tall, 3,
                      {"", "Is the subject overweight?", "(y/n)? N", "", "", "(y/n)? N", "",
                       "POSSIBLE DIAGNOSIS:", "", "Something to look into."}));
  EXPECT_EQ(tall.program.knowledge.AnswerTable[111], knowledge::kUnknown);
}

TEST_F(Interrogation, AFactAnsweredOnceIsNeverAskedAgain) {
  // Lines 1 and 3 both test fact 150; line 2 tests fact 151.
  p.knowledge.Knowledge.NodeLines[1] = Node(150, 2, 2);
  p.knowledge.Knowledge.NodeLines[2] = Node(151, 3, 3);
  p.knowledge.Knowledge.NodeLines[3] = Node(150, 4, 5);
  p.knowledge.Knowledge.NodeLines[4] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[5] = Leaf(1);
  p.knowledge.Knowledge.QuestionLines[150 - 109] = "First?";
  p.knowledge.Knowledge.QuestionLines[151 - 109] = "Second?";
  const Harness& run = Run(ToTheWalk() + Keys("yn"));
  EXPECT_TRUE(RowsAre(run, 3,
                      {"", "First?", "(y/n)? Y", "", "Second?", "(y/n)? N", "",
                       "POSSIBLE DIAGNOSIS:", "", "Something to look into."}));
}

TEST_F(Interrogation, TheTranscriptScrollsWithinRows3To23) {
  // Eight questions of three lines each: 24 lines, then the diagnosis.
  for (int i = 0; i < 8; ++i) {
    p.knowledge.Knowledge.NodeLines[1 + i] = Node(120 + i, 2 + i, 2 + i);
    p.knowledge.Knowledge.QuestionLines[11 + i] = "Question " + std::to_string(i + 1) + "?";
  }
  p.knowledge.Knowledge.NodeLines[9] = Leaf(1);
  const Harness& run = Run(ToTheWalk() + Keys("yyyyyyyy"));
  EXPECT_TRUE(RowsAre(run, 1,
                      {"                               Velthorix  v1.00D",
                       SubjectLine(),
                       "",
                       "Question 4?",
                       "(y/n)? Y",
                       "",
                       "Question 5?",
                       "(y/n)? Y",
                       "",
                       "Question 6?",
                       "(y/n)? Y",
                       "",
                       "Question 7?",
                       "(y/n)? Y",
                       "",
                       "Question 8?",
                       "(y/n)? Y",
                       "",
                       "POSSIBLE DIAGNOSIS:",
                       "",
                       "Nothing to worry about.",
                       "",
                       "                             >>> Press any key <<< ",
                       "",
                       ""}));
  EXPECT_TRUE(ColoursAre(run, 1, {"R"}));
  EXPECT_TRUE(ColoursAre(run, 24, {".", "R"}));
}

// Every cancel before the walk: the menus come back as they stood, the
// notice shows for two seconds, and the flags of that list are cleared.
TEST_F(Interrogation, CancelInTheComplaintListOrAChecklist) {
  struct Case {
    const char* what;
    Script keys;
    std::uint16_t history;
    std::uint32_t symptoms;
  };
  const std::vector<Case> cases = {
      {"ESC in the complaint list", {Esc()}, 5, 5},
      {"C in the complaint list", Keys("c"), 5, 5},
      {"history list", Script{Enter()} + Keys("a") + Script{Esc()}, 0, 5},
      {"symptom list", Script{Enter()} + Keys("a") + Script{Enter()} + Keys("b") + Script{Esc()}, 1,
       0},
  };
  p.profile.SubjectProfile.HistoryFlags = 5;
  p.profile.SubjectProfile.SymptomFlags = 5;
  const auto menu = MenuScreen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Harness& run = Run(Keys("24") + c.keys);
    ASSERT_EQ(run.terminal.pauses().size(), 1u);
    const auto& pause = run.terminal.pauses()[0];
    EXPECT_TRUE(ShowsTheCancelNotice(pause));
    // Around the notice, the menus as they stood when the list opened.
    for (int r = 1; r <= 25; ++r) {
      if (r >= 10 && r <= 12) {
        EXPECT_EQ(Columns(pause.rows[r - 1], 1, 29), Columns(menu[r - 1], 1, 29)) << "row " << r;
        EXPECT_EQ(Columns(pause.rows[r - 1], 53, 80), Columns(menu[r - 1], 53, 80)) << "row " << r;
      } else {
        EXPECT_EQ(pause.rows[r - 1], menu[r - 1]) << "row " << r;
      }
    }
    EXPECT_TRUE(RowsAre(run, 1, menu));
    EXPECT_EQ(run.program.profile.SubjectProfile.HistoryFlags, c.history);
    EXPECT_EQ(run.program.profile.SubjectProfile.SymptomFlags, c.symptoms);
  }
}

TEST_F(Interrogation, EscAtAQuestionCancelsAndTheNextRunAsksAgain) {
  p.knowledge.Knowledge.NodeLines[1] = Node(120, 2, 2);
  p.knowledge.Knowledge.NodeLines[2] = Leaf(1);
  p.knowledge.Knowledge.QuestionLines[11] = "Any pain?";
  const Script cancelled = ToTheWalk() + Script{Esc()};
  const Harness& run = Run(cancelled);
  ASSERT_EQ(run.terminal.pauses().size(), 1u);
  const auto& pause = run.terminal.pauses()[0];
  EXPECT_EQ(pause.rows[3], Pad80("Any pain?"));
  EXPECT_TRUE(ShowsTheCancelNotice(pause));
  EXPECT_TRUE(ShowsTheProjectMenu(run));

  const Harness& again = Run(cancelled + Keys("4") + Script{Enter(), Enter(), Enter()});
  EXPECT_EQ(again.program.knowledge.AnswerTable[120], knowledge::kUnknown);
  EXPECT_TRUE(RowsAre(again, 3, {"", "Any pain?", "(y/n)? "}));
}

// Knowledge that would make the walk go round for ever, or leave its
// tables, ends the run with a notice instead.
TEST_F(Interrogation, AFaultyTreeEndsTheRunWithANotice) {
  struct Case {
    const char* what;
    std::vector<std::string> nodes;  // lines 1..
    const char* answers;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"a node that leads to itself", {Node(71, 1, 1)}, "", "M.DAT loops at line 1"},
      {"a loop the answers cannot leave",
       {Node(120, 2, 2), Node(121, 3, 3), Node(122, 2, 2)},
       "yyy",
       "M.DAT loops at line 2"},
      {"a next line of 0", {Node(71, 0, 0)}, "", "M.DAT line 1 is invalid"},
      {"a next line past the end",
       {Node(71, 2, 2), Node(72, 271, 271)},
       "",
       "M.DAT line 2 is invalid"},
      {"a fact past 188", {Node(189, 2, 2)}, "", "M.DAT line 1 is invalid"},
      {"a diagnosis past 75", {Leaf(76)}, "", "M.DAT line 1 is invalid"},
      {"a diagnosis of 0", {Leaf(0)}, "", "M.DAT line 1 is invalid"},
      {"an empty line", {""}, "", "M.DAT line 1 is invalid"},
      {"a short line", {"07"}, "", "M.DAT line 1 is invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
      p.knowledge.Knowledge.NodeLines[1 + i] = c.nodes[i];
    const Harness& run = Run(ToTheWalk() + Keys(c.answers));
    EXPECT_NE(run.Row(9).find("KNOWLEDGE ERROR"), std::string::npos) << run.Dump();
    EXPECT_NE(run.Row(12).find(c.message), std::string::npos) << run.Dump();
    EXPECT_TRUE(ShowsTheProjectMenu(Run(ToTheWalk() + Keys(c.answers) + Keys(" "))));
  }
}

TEST_F(Interrogation, AStartLineOutOfRangeIsReported) {
  p.knowledge.Knowledge.ComplaintStart[0] = 0;
  const Harness& run = Run(ToTheWalk());
  EXPECT_NE(run.Row(12).find("M.DAT line 0 is invalid"), std::string::npos) << run.Dump();
}

// A year of birth after this year (kept after a failed, then cancelled
// edit) runs like age -1: every age fact no, nothing asked about them.
TEST_F(Interrogation, AYearOfBirthInTheFutureCountsAsAgeMinusOne) {
  Subject(-40, kFemale);
  p.knowledge.Knowledge.NodeLines[1] = Node(1, 2, 3);  // at least one year old?
  p.knowledge.Knowledge.NodeLines[2] = Leaf(2);
  p.knowledge.Knowledge.NodeLines[3] = Leaf(1);
  const Harness& run = Run(ToTheWalk());
  EXPECT_TRUE(RowsAre(run, 6, {"Nothing to worry about."}));
  EXPECT_EQ(run.program.profile.SubjectProfile.Age, -1);
  for (int n = 0; n <= 70; ++n)
    EXPECT_EQ(run.program.knowledge.AnswerTable[n], knowledge::kNo) << n;
  EXPECT_FALSE(run.program.profile.ChildBearingAge);
}

}  // namespace
}  // namespace vx::test
