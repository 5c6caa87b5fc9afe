// The list of major complaints: its frame, the pointer and the keys that
// move it, accept or cancel.
#include <gtest/gtest.h>

#include "interrogation/complaint_choice.h"
#include "profile/menus_under_dialog.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "support/harness.h"
#include "support/knowledge_fixture.h"
#include "terminal/keys.h"

namespace vx::test {
namespace {

using interrogation::ChooseComplaint;

struct ComplaintChoice : ::testing::Test {
  Harness h;
  int result = -99;

  ComplaintChoice() {
    h.SetUpScreen();
    FillComplaintNames(h.program);
  }
  // Runs the list to its end with the scripted keys; fails if it waits on.
  void Choose() {
    EXPECT_FALSE(h.Run([this](Program& p) {
      result = ChooseComplaint(p.screen, p.knowledge.Knowledge).value_or(-1);
    })) << "the list was still waiting for a key\n"
        << h.Dump();
  }
  // Runs the list until the script runs out, leaving it on screen.
  void Open() {
    EXPECT_TRUE(h.Run([this](Program& p) {
      result = ChooseComplaint(p.screen, p.knowledge.Knowledge).value_or(-1);
    }));
  }
};

// A list row: frame, inner frame, the 46-column window, inner frame, frame.
// The pointer is the only glyph of more than one byte the window holds.
std::string ListRow(const std::string& window) {
  const bool pointer = window.rfind("►", 0) == 0;
  std::string w = window;
  w.resize(46 + (pointer ? 2 : 0), ' ');
  return std::string(14, ' ') + "║│" + w + "│║";
}

TEST_F(ComplaintChoice, OpensWithTheFramedListAndThePointerOnTheFirstComplaint) {
  Open();
  EXPECT_TRUE(
      RowsAre(h, 3,
              {
                  std::string(14, ' ') + "╔════════════════════════════════════════════════╗",
                  std::string(14, ' ') + "║             CHOOSE MAJOR COMPLAINT             ║",
                  std::string(14, ' ') + "╟────────────────────────────────────────────────╢",
                  std::string(14, ' ') + "║┌──────────────────────────────────────────────┐║",
                  ListRow("►Abdominal pain "),
                  ListRow(" Abdominal pain/recurrent "),
                  ListRow(" Anxiety "),
                  ListRow(" Depression "),
                  ListRow(" Difficulty in sleeping "),
                  ListRow(" Fever "),
                  ListRow(" General fatigue and malaise "),
                  ListRow(" Hoarseness "),
                  ListRow(" Loss of weight/unexplained "),
                  ListRow(" Rash with fever "),
                  ListRow(" Sore throat "),
                  ListRow(""),
                  std::string(14, ' ') + "║└──────────────────────────────────────────────┘║",
                  std::string(14, ' ') + "║      <F1> Ok                   <ESC> Cancel    ║",
                  std::string(14, ' ') + "╚════════════════► ↑↓ to select ◄════════════════╝",
                  "",
                  "",
                  "",
              }));
  // The frame in box colours, the window inside it in normal colours.
  const std::string frame = std::string(14, '.') + std::string(50, 'R') + ".";
  const std::string window = std::string(14, '.') + "RR" + std::string(46, '.') + "RR.";
  EXPECT_TRUE(ColoursAre(h, 3, {frame, frame, frame, frame}));
  for (int row = 7; row <= 18; ++row) EXPECT_TRUE(ColoursAre(h, row, {window}));
  EXPECT_TRUE(ColoursAre(h, 19, {frame, frame, frame}));
}

TEST_F(ComplaintChoice, KeysChooseOrCancel) {
  using terminal::scan::Down;
  using terminal::scan::Up;
  struct Case {
    const char* what;
    std::vector<terminal::Key> keys;
    int expected;
  };
  const std::vector<Case> cases = {
      {"Enter at once", {Enter()}, 0},
      {"ten downs",
       {Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down),
        Ext(Down), Ext(Down), Enter()},
       10},
      {"an eleventh down stays at the end",
       {Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down), Ext(Down),
        Ext(Down), Ext(Down), Ext(Down), Enter()},
       10},
      {"up at the top stays", {Ext(Up), Ext(Down), Enter()}, 1},
      {"down, down, up", {Ext(Down), Ext(Down), Ext(Up), Enter()}, 1},
      {"F1 accepts the pointed-at complaint", {Ext(Down), Ext(Down), F(1)}, 2},
      {"o accepts", {Ext(Down), Keys("o")[0]}, 1},
      {"O accepts", {Ext(Down), Ext(Down), Ext(Down), Keys("O")[0]}, 3},
      {"ESC cancels", {Ext(Down), Esc()}, -1},
      {"c cancels", {Keys("c")[0]}, -1},
      {"C cancels", {Keys("C")[0]}, -1},
      {"digits, letters and other extended keys do nothing",
       {Keys("5")[0], Keys("x")[0], Keys(" ")[0], Ext(terminal::scan::Home),
        Ext(terminal::scan::End), Ext(terminal::scan::PgUp), Ext(terminal::scan::PgDn),
        Ext(terminal::scan::Left), Ext(terminal::scan::Right), F(2), Ext(Down), Enter()},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness run;
    run.SetUpScreen();
    FillComplaintNames(run.program);
    run.Press(c.keys);
    int got = -99;
    EXPECT_FALSE(run.Run([&got](Program& p) {
      got = ChooseComplaint(p.screen, p.knowledge.Knowledge).value_or(-1);
    }));
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(ComplaintChoice, PointerMovesWithoutLeavingATrace) {
  h.Press({Ext(terminal::scan::Down), Ext(terminal::scan::Down), Ext(terminal::scan::Up)});
  Open();
  EXPECT_TRUE(RowsAre(
      h, 7,
      {ListRow(" Abdominal pain "), ListRow("►Abdominal pain/recurrent "), ListRow(" Anxiety ")}));
}

TEST_F(ComplaintChoice, LeavesTheWorkAreaBlankEitherWay) {
  for (const auto& key : {Enter(), Esc()}) {
    Harness run;
    run.SetUpScreen();
    FillComplaintNames(run.program);
    run.Press(key);
    EXPECT_FALSE(run.Run([](Program& p) { ChooseComplaint(p.screen, p.knowledge.Knowledge); }));
    std::vector<std::string> blank(22, "");
    EXPECT_TRUE(RowsAre(run, 3, blank));
    EXPECT_TRUE(ColoursAre(run, 3, std::vector<std::string>(22, ".")));
    // The title and status bars stay.
    EXPECT_TRUE(ColoursAre(run, 1, {"R"}));
    EXPECT_TRUE(ColoursAre(run, 25, {"R"}));
  }
}

TEST_F(ComplaintChoice, StartsAgainAtTheFirstComplaint) {
  h.Press({Ext(terminal::scan::Down), F(1)});
  Choose();
  EXPECT_EQ(result, 1);
  h.Press(Esc());
  Choose();
  EXPECT_EQ(result, -1);
}

TEST_F(ComplaintChoice, RunOverTheMenusItPutsThemBack) {
  // A TOP box stand-in: something in the corners of columns 27-55, rows 5-16.
  screen::WriteAt(h.program.screen, 5, 27, "A");
  screen::WriteAt(h.program.screen, 16, 55, "B");
  h.Press(Esc());
  EXPECT_FALSE(h.Run([this](Program& p) {
    profile::MenusUnderDialog menus(p.screen, p.profile);
    result = ChooseComplaint(p.screen, p.knowledge.Knowledge).value_or(-1);
    EXPECT_TRUE(RowsAre(h, 5, {""}));
    menus.PutBack();
  }));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(h.Span(5, 27, 27), "A");
  EXPECT_EQ(h.Span(16, 55, 55), "B");
}

}  // namespace
}  // namespace vx::test
