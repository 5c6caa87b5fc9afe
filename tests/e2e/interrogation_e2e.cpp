// One whole interrogation in the real program: a new profile, the
// complaint chosen with the arrows, both checklists, every question
// answered, the diagnosis and the way back to the PROJECT menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interrogation_driver.h"
#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

using screens::ProjectOverTop;
using screens::Times;
using screens::TopMenu;

std::string SubjectLine() { return " " + Times("═", 29) + " SUBJECT: ANN LEE " + Times("═", 31); }

std::string ComplaintRow(const std::string& window) {
  std::string w = window;
  const bool pointer = w.rfind("►", 0) == 0;
  w.resize(46 + (pointer ? 2 : 0), ' ');
  return std::string(14, ' ') + "║│" + w + "│║";
}

TEST(Interrogation, FromNewProfileToTheDiagnosisAndBackToTheProjectMenu) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send("2");
  ASSERT_TRUE(ShowsRows(s, 5, ProjectOverTop()));

  // A woman of child-bearing age, within the height/weight table.
  s.Send("1");
  ASSERT_TRUE(ShowsText(s, "NEW PROFILE"));
  s.Send("Ann Lee\r1990\r65\r140\rf");
  s.Send(kF1);
  ASSERT_TRUE(ShowsRows(s, 2, {SubjectLine()}));
  ASSERT_TRUE(ShowsRows(s, 5, ProjectOverTop()));

  s.Send("4");
  ASSERT_TRUE(
      ShowsRows(s, 3,
                {std::string(14, ' ') + "╔" + Times("═", 48) + "╗",
                 std::string(14, ' ') + "║             CHOOSE MAJOR COMPLAINT             ║"}));
  EXPECT_TRUE(ShowsRows(
      s, 7, {ComplaintRow("►Abdominal pain "), ComplaintRow(" Abdominal pain/recurrent ")}));
  EXPECT_TRUE(ShowsRows(
      s, 21,
      {std::string(14, ' ') + "╚" + Times("═", 16) + "► ↑↓ to select ◄" + Times("═", 16) + "╝"}));
  for (int i = 0; i < 6; ++i) s.Send(kDown);
  s.Send(kUp);
  ASSERT_TRUE(ShowsRows(s, 11,
                        {ComplaintRow(" Difficulty in sleeping "), ComplaintRow("►Fever "),
                         ComplaintRow(" General fatigue and malaise ")}));
  s.Send("\r");

  ASSERT_TRUE(ShowsText(s, "RECENT/CURRENT SUBJECT HISTORY"));
  EXPECT_TRUE(ShowsRows(
      s, 17, {"      ║ <k> [ ]The subject is breastfeeding." + std::string(29, ' ') + "║"}));
  s.Send("a");
  ASSERT_TRUE(ShowsRows(
      s, 7, {"      ║ <a> [X]The subject has been smoking" + std::string(30, ' ') + "║"}));
  s.Send(kF1);

  // The symptom list opens with the complaint's own symptom ticked.
  ASSERT_TRUE(ShowsText(s, "CURRENT SYMPTOMS"));
  EXPECT_TRUE(ShowsRows(
      s, 7, {"      ║ <a> [X]Fever (body temp.>100° F)  <m> [ ]Recurrent fever         ║"}));
  s.Send("\r");

  // Every question answered no until the diagnosis: a long walk of this
  // complaint, which scrolls the transcript. Each answer changes the
  // screen; the next state is a new question or the diagnosis.
  int questions = 0;
  for (std::string answered;;) {
    ASSERT_TRUE(s.WaitUntil([&] { return AtNewQuestion(s, answered) || AtDiagnosis(s); }))
        << s.Dump();
    if (AtDiagnosis(s)) break;
    ASSERT_LT(++questions, 80) << "more questions than the knowledge holds\n" << s.Dump();
    answered = QuestionOnScreen(s);
    s.Send("n");
  }
  EXPECT_GT(questions, 0);
  const std::string screen = ScreenText(s);
  EXPECT_NE(screen.find("POSSIBLE DIAGNOSIS:"), std::string::npos) << s.Dump();
  EXPECT_NE(screen.find("(y/n)? N"), std::string::npos) << s.Dump();
  EXPECT_TRUE(ShowsRows(s, 1, {screens::TitleRow(), SubjectLine()}));
  EXPECT_TRUE(ShowsRows(s, 24, {""}));
  // The key prompt: 28 blanks, then the prompt in box colours.
  int prompt_row = 0;
  for (int r = 3; r <= 23; ++r) {
    if (s.Row(r).find(">>> Press any key <<<") != std::string::npos) prompt_row = r;
  }
  ASSERT_NE(prompt_row, 0);
  EXPECT_TRUE(ShowsRows(s, prompt_row, {std::string(28, ' ') + " >>> Press any key <<< "}));
  EXPECT_TRUE(ShowsColours(s, prompt_row, {std::string(28, '.') + std::string(23, 'R') + "."}));
  EXPECT_TRUE(ShowsColours(s, 25, {"R"}));

  s.Send(" ");
  EXPECT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
  EXPECT_TRUE(ShowsRows(s, 1, {screens::TitleRow(), SubjectLine(), "", ""}));
  EXPECT_TRUE(ShowsRows(s, 17, std::vector<std::string>(8, "")));
  s.Send("\x1b");
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
}

TEST(Interrogation, EscAtTheComplaintListShowsTheNoticeThenTheProjectMenu) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send("21");
  ASSERT_TRUE(ShowsText(s, "NEW PROFILE"));
  s.Send("Ann Lee\r1990\r65\r140\rf");
  s.Send(kF1);
  ASSERT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
  s.Send("4");
  ASSERT_TRUE(ShowsText(s, "CHOOSE MAJOR COMPLAINT"));
  s.Send("\x1b");
  EXPECT_TRUE(ShowsRows(s, 10,
                        {std::string(26, ' ') + "║║ ╔" + Times("═", 21) + "╗  ║",
                         std::string(26, ' ') + "║║ ║ Operation cancelled ║  ║",
                         std::string(26, ' ') + "║║ ╚" + Times("═", 21) + "╝  ║"}));
  EXPECT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
  EXPECT_TRUE(ShowsRows(s, 2, {SubjectLine()}));
}

}  // namespace
}  // namespace vx::e2e
