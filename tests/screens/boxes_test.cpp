// The screen kit: menu box lines, the numbered choice, the save areas, and
// the notice, confirm and transient boxes drawn over a busy screen.
#include <gtest/gtest.h>

#include "profile/subject_profile.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "shell/error_trap.h"
#include "support/harness.h"

namespace vx::test {
namespace {

using namespace vx::screen;

// A screen whose every cell differs from its neighbours in glyph and
// colour, so that a restore that misses or shifts a cell shows.
void FillBusyScreen(Harness& h) {
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      h.console.SetColours((r + c) % 16, (r * 3 + c) % 8);
      h.console.Locate(r, c);
      h.console.Write(std::string(1, static_cast<char>(33 + (r * 7 + c) % 200)));
    }
  }
  NormalVideo(h.program.screen);
}

struct Kit : ::testing::Test {
  Harness h;
  Kit() { FillBoxChars(h.program.screen); }
};

TEST_F(Kit, MenuLinesHaveTheirWidthAndFill) {
  h.program.kit.MenuColumn = 3;
  h.program.kit.MenuRow = 4;
  ReverseVideo(h.program.screen);
  DrawBoxTitle(h.program.screen, "ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 characters: no fill
  DrawBoxItem(h.program.screen, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // 26 characters: fills the line
  DrawBoxBlank(h.program.screen);
  DrawBoxFooter(h.program.screen, "<ESC> to quit");
  EXPECT_EQ(h.Span(4, 3, 30), "╔═ABCDEFGHIJKLMNOPQRSTUVWXY╗");
  EXPECT_EQ(h.Span(5, 3, 30), "║ABCDEFGHIJKLMNOPQRSTUVWXYZ║");
  EXPECT_EQ(h.Span(6, 3, 30), "║                          ║");
  EXPECT_EQ(h.Span(7, 3, 30), "╚═<ESC> to quit════════════╝");
  EXPECT_EQ(h.program.kit.MenuRow, 7) << "the footer does not advance the row";
  EXPECT_EQ(h.console.attribute(), 0x07) << "the footer leaves the normal colours";
  EXPECT_TRUE(ColoursAre(h, 4, {"..RRRRRRRRRRRRRRRRRRRRRRRRRRRR."}));
}

TEST_F(Kit, MenuChoiceTakesOnlyDigitsInRangeAndEsc) {
  struct Case {
    std::vector<terminal::Key> keys;
    int n;
    int want;
  };
  const std::vector<Case> cases = {
      {Keys("1"), 4, 1},        {Keys("4"), 4, 4},
      {Keys("05a 9\r3"), 4, 3}, {{Ext(72), Ext(59), Ext(80), terminal::CharKey('2')}, 4, 2},
      {{Esc()}, 4, -1},         {Keys("4"), 3, -2},
      {Keys("3"), 3, 3}};
  for (const auto& c : cases) {
    Harness run;
    run.Press(c.keys);
    int got = -2;
    run.Run([&](Program& p) { got = MenuChoice(p.screen, c.n); });
    EXPECT_EQ(got, c.want) << "n=" << c.n << " keys=" << ::testing::PrintToString(c.keys);
  }
}

TEST_F(Kit, MenuBoxRestoreGivesBackTheRectangleExactly) {
  FillBusyScreen(h);
  const auto cells = h.console.cells();
  SaveMenuBox(h.program.screen, 0);
  h.console.SetColours(0, 7);
  for (int r = 5; r <= 16; ++r) WriteAt(h.program.screen, r, 27, std::string(29, 'x'));
  RestoreMenuBox(h.program.screen, 0);
  EXPECT_TRUE(h.console.cells() == cells);
  EXPECT_EQ(h.console.attribute(), 0x07);

  // Slot 1 covers one column right and one row down, and nothing else.
  SaveMenuBox(h.program.screen, 1);
  WriteAt(h.program.screen, 5, 27, "y");   // outside slot 1
  WriteAt(h.program.screen, 17, 56, "z");  // its last cell
  RestoreMenuBox(h.program.screen, 1);
  EXPECT_EQ(h.console.CharAt(5, 27), 'y');
  EXPECT_EQ(h.console.CharAt(17, 56), cells[16][55].ch);
}

const std::string kIndent(25, ' ');

TEST_F(Kit, MessageBoxLayoutAndExactRestore) {
  // With no key the box stays up, as it waits.
  Harness box;
  FillBoxChars(box.program.screen);
  box.Run([](Program& p) { MessageBox(p.screen, "ERROR", "File not found"); });
  EXPECT_TRUE(RowsAre(
      box, 8,
      {kIndent + "╔═════════════════════════════╗", kIndent + "║            ERROR            ║",
       kIndent + "╟─────────────────────────────╢", kIndent + "║                             ║",
       kIndent + "║       File not found        ║", kIndent + "║                             ║",
       kIndent + "╚═══════►Press any key◄═══════╝"}));
  EXPECT_TRUE(ColoursAre(box, 8, {std::string(25, '.') + std::string(31, 'R') + "."}));
  FillBusyScreen(h);
  const auto cells = h.console.cells();
  h.Type("x");
  h.Run([](Program& p) { MessageBox(p.screen, "ERROR", "File not found"); });
  EXPECT_TRUE(h.console.cells() == cells);
  EXPECT_EQ(h.console.attribute(), 0x07);
}

TEST_F(Kit, ThreeLineBoxesLayout) {
  {
    Harness m;
    FillBoxChars(m.program.screen);
    m.Run([](Program& p) {
      MessageBox3(p.screen, "ERROR IN INPUT", "Missing or invalid data", "in one or more fields");
    });
    EXPECT_TRUE(RowsAre(
        m, 8,
        {kIndent + "╔═════════════════════════════╗", kIndent + "║       ERROR IN INPUT        ║",
         kIndent + "╟─────────────────────────────╢", kIndent + "║                             ║",
         kIndent + "║   Missing or invalid data   ║", kIndent + "║    in one or more fields    ║",
         kIndent + "║                             ║",
         kIndent + "╚═══════►Press any key◄═══════╝"}));
  }
  Harness c;
  FillBoxChars(c.program.screen);
  c.Run([](Program& p) {
    static_cast<void>(
        ConfirmBox3(p.screen, "NEW PROFILE", "There is a profile in memory.", "Close it?"));
  });
  EXPECT_TRUE(RowsAre(
      c, 8,
      {kIndent + "╔═════════════════════════════╗", kIndent + "║         NEW PROFILE         ║",
       kIndent + "╟─────────────────────────────╢", kIndent + "║                             ║",
       kIndent + "║There is a profile in memory.║", kIndent + "║          Close it?          ║",
       kIndent + "║                             ║", kIndent + "║    <O>k          <C>ancel   ║",
       kIndent + "╚═════════════════════════════╝"}));
}

TEST_F(Kit, EmptyTextLeavesItsRowBlank) {
  h.Run([](Program& p) { MessageBox(p.screen, "", ""); });
  EXPECT_EQ(h.Span(9, 26, 56), "║                             ║");
  EXPECT_EQ(h.Span(12, 26, 56), "║                             ║");
}

TEST_F(Kit, TextWiderThanTheBoxIsCutAtBothEdges) {
  // 33 characters centred in 29 columns: two fall off the left, two the right.
  h.Run([](Program& p) { MessageBox(p.screen, "T", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"); });
  EXPECT_EQ(h.Span(12, 26, 56), "║CDEFGHIJKLMNOPQRSTUVWXYZ01234║");
}

TEST_F(Kit, ConfirmAnswersByKey) {
  constexpr Outcome ok = Outcome::Accepted, cancel = Outcome::Cancelled;
  struct Case {
    std::vector<terminal::Key> keys;
    Outcome want;
  };
  const std::vector<Case> cases = {
      {Keys("O"), ok},
      {Keys("o"), ok},
      {{Enter()}, ok},
      {Keys("C"), cancel},
      {Keys("c"), cancel},
      {{Esc()}, cancel},
      {{Ext(72), F(1), terminal::CharKey('y'), terminal::CharKey('1'), Enter()}, ok}};
  for (const auto& c : cases) {
    for (bool three : {false, true}) {
      Harness run;
      FillBoxChars(run.program.screen);
      run.Press(c.keys);
      Outcome answer = c.want == ok ? cancel : ok;
      const bool ran_out = run.Run([three, &answer](Program& p) {
        answer = three ? ConfirmBox3(p.screen, "T", "a", "b")
                       : ConfirmBox(p.screen, "QUIT", "Are you sure?");
      });
      EXPECT_FALSE(ran_out) << ::testing::PrintToString(c.keys);
      EXPECT_EQ(answer, c.want) << ::testing::PrintToString(c.keys);
    }
  }
}

TEST_F(Kit, TransientBoxSpansItsTextAndClosesExactly) {
  FillBusyScreen(h);
  const auto cells = h.console.cells();
  TransientBox(h.program.screen, "Closing...");
  EXPECT_EQ(h.Span(10, 34, 47), "╔════════════╗");
  EXPECT_EQ(h.Span(11, 34, 47), "║ Closing... ║");
  EXPECT_EQ(h.Span(12, 34, 47), "╚════════════╝");
  EXPECT_EQ(h.console.AttrAt(11, 34), 0x70);
  EXPECT_EQ(h.console.AttrAt(11, 33), cells[10][32].attr);
  CloseTransientBox(h.program.screen);
  EXPECT_TRUE(h.console.cells() == cells);

  TransientBox(h.program.screen, "Not done.");
  EXPECT_EQ(h.Span(11, 35, 47), "║ Not done. ║");
  // A second box before the first closes keeps the first under it.
  const auto with_first = h.console.cells();
  TransientBox(h.program.screen, "Done!");
  CloseTransientBox(h.program.screen);
  EXPECT_TRUE(h.console.cells() == with_first);
}

// The region comes back from the screen kit, the subject line from the
// profile layer, as the callers of RestoreRegion do it.
TEST_F(Kit, RegionRestoreRedrawsSubjectLineOnlyWithProfile) {
  const auto restore = [this] {
    RestoreRegion(h.program.screen);
    profile::RestoreSubjectLine(h.program.screen, h.program.profile);
  };
  FillBusyScreen(h);
  const auto cells = h.console.cells();
  SaveRegion(h.program.screen, 27, 5, 28, 11);
  ClearRows3to24(h.program.screen);
  WriteAt(h.program.screen, 2, 1, "row two changed");
  restore();
  for (int r = 5; r <= 16; ++r) {
    for (int c = 27; c <= 55; ++c) {
      ASSERT_EQ(h.console.cells()[r - 1][c - 1], cells[r - 1][c - 1]) << r << "," << c;
    }
  }
  EXPECT_EQ(h.Span(2, 1, 15), "row two changed");
  EXPECT_EQ(h.console.CharAt(4, 27), ' ') << "outside the region stays cleared";

  h.program.profile.ProfileInMemory = true;
  h.program.profile.SubjectProfile.Name = "John Smith";
  restore();
  EXPECT_EQ(h.Span(2, 2, 79),
            Glyphs(std::string(28, '\xCD') + " SUBJECT: JOHN SMITH " + std::string(29, '\xCD')));
}

TEST_F(Kit, KeyTypedAheadDismissesNoticeAtOnce) {
  h.Type("q");
  EXPECT_FALSE(h.Run([](Program& p) { MessageBox(p.screen, "A", "B"); }));
  EXPECT_EQ(h.terminal.keys_left(), 0u);
}

TEST_F(Kit, ErrorReportClearsWorkAreaBeepsAndNamesTheError) {
  h.SetUpScreen();
  WriteAt(h.program.screen, 2, 1, "subject");
  FillBoxChars(h.program.screen);
  WriteAt(h.program.screen, 20, 1, "work area text");
  h.Run([](Program& p) { shell::ReportError(p, 62); });
  EXPECT_EQ(h.terminal.bells(), 1);
  EXPECT_EQ(h.Span(12, 26, 56), "║          Error: 62          ║");
  EXPECT_EQ(h.Span(2, 1, 7), "subject");
  EXPECT_TRUE(RowsAre(h, 20, {""}));
  EXPECT_EQ(h.Span(1, 32, 48), "Velthorix  v1.00D");
}

}  // namespace
}  // namespace vx::test
