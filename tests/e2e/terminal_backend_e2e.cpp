// The terminal backend on its own, through the probe program (see
// terminal_probe.cpp): every character code, the colours, keys as the
// backend hands them over, the cursor, and a shell run in between.
#include <gtest/gtest.h>

#include "pty_session.h"
#include "screen_assertions.h"
#include "text/cp437.h"

namespace vx::e2e {
namespace {

SessionOptions Probe(const char* term = "xterm-256color") {
  SessionOptions o;
  o.program = ProbePath();
  o.term = term;
  return o;
}

// Row 12 is the last row of the probe's screen to come.
::testing::AssertionResult ProbeReady(PtySession& s) {
  return ShowsRows(s, 12, {std::string(16, 'X')});
}

TEST(Backend, EveryCodeShowsItsGlyphNeverAControl) {
  PtySession s(Probe());
  ASSERT_TRUE(ProbeReady(s));
  std::vector<std::string> rows;
  for (int r = 0; r < 8; ++r) {
    std::string row;
    for (int code = r * 32; code < r * 32 + 32; ++code) {
      row += text::Cp437ToUtf8(static_cast<std::uint8_t>(code));
    }
    rows.push_back(row);
  }
  EXPECT_TRUE(ShowsRows(s, 3, rows));
  // Spot checks: code 0 is a blank, controls have their glyphs.
  EXPECT_EQ(s.CellAt(3, 1).text, " ");
  EXPECT_EQ(s.CellAt(3, 1 + 7).text, "•");
  EXPECT_EQ(s.CellAt(3, 1 + 10).text, "◙");
  EXPECT_EQ(s.CellAt(3, 1 + 27).text, "←");
  EXPECT_EQ(s.CellAt(6, 32).text, "⌂");
  EXPECT_EQ(s.CellAt(9, 1 + 205 - 192).text, "═");
  EXPECT_EQ(s.CellAt(10, 32).text, "\u00a0");
}

struct ColourCase {
  const char* name;
  const char* term;
  bool sixteen;
};

class BackendColours : public ::testing::TestWithParam<ColourCase> {};

// Row 12 holds background b with foreground 15 - b in column 1 + b.
TEST_P(BackendColours, ConsoleColoursBecomeTerminalColours) {
  // The terminal's numbers for the console's colours 0-15 (blue and red,
  // cyan and brown swap places).
  const int kTerminalColour[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  PtySession s(Probe(GetParam().term));
  ASSERT_TRUE(ProbeReady(s));
  for (int b = 0; b < 16; ++b) {
    const int f = 15 - b;
    const ScreenCell cell = s.CellAt(12, 1 + b);
    EXPECT_EQ(cell.text, "X");
    if (GetParam().sixteen) {
      EXPECT_EQ(cell.background, kTerminalColour[b]) << "background " << b;
      EXPECT_EQ(cell.foreground, kTerminalColour[f]) << "foreground " << f;
      EXPECT_FALSE(cell.bold);
    } else {
      EXPECT_EQ(cell.background, kTerminalColour[b & 7]) << "background " << b;
      EXPECT_EQ(cell.foreground, kTerminalColour[f & 7]) << "foreground " << f;
      EXPECT_EQ(cell.bold, f >= 8) << "foreground " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, BackendColours,
                         ::testing::Values(ColourCase{"Sixteen", "xterm-256color", true},
                                           ColourCase{"Eight", "xterm", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Backend, WithoutColoursLightBackgroundsAreReverse) {
  PtySession s(Probe("vt100"));
  ASSERT_TRUE(ProbeReady(s));
  for (int b = 0; b < 16; ++b) {
    const ScreenCell cell = s.CellAt(12, 1 + b);
    EXPECT_EQ(cell.reverse, b != 0) << "background " << b;
    EXPECT_EQ(cell.bold, 15 - b >= 8) << "foreground " << 15 - b;
  }
}

struct KeyCase {
  const char* name;
  const char* bytes;
  const char* shown;
};

class BackendKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BackendKeys, ReachTheProgramDecoded) {
  PtySession s(Probe());
  ASSERT_TRUE(ProbeReady(s));
  s.Send(GetParam().bytes);
  EXPECT_TRUE(ShowsRows(s, 14, {GetParam().shown}));
}

INSTANTIATE_TEST_SUITE_P(Keys, BackendKeys,
                         ::testing::Values(KeyCase{"F1Ss3", "\x1bOP", "key 0 59"},
                                           KeyCase{"F1Tilde", "\x1b[11~", "key 0 59"},
                                           KeyCase{"F1AltOne",
                                                   "\x1b"
                                                   "1",
                                                   "key 0 59"},
                                           KeyCase{"F10", "\x1b[21~", "key 0 68"},
                                           KeyCase{"Up", "\x1b[A", "key 0 72"},
                                           KeyCase{"PageDown", "\x1b[6~", "key 0 81"},
                                           KeyCase{"LoneEsc", "\x1b", "key 27"},
                                           KeyCase{"Enter", "\r", "key 13"},
                                           KeyCase{"Backspace", "\x7f", "key 8"},
                                           KeyCase{"TypedAccent", "\xc3\xa9", "key 130"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TimedWait {
  const char* name;
  const char* typed;  // right after the w that starts the wait
  const char* shown;
};

class BackendTimedWait : public ::testing::TestWithParam<TimedWait> {};

// A wait with a time limit (the program's pauses) ends with nothing when
// no key comes, or with the key, also one that needed the quiet time.
TEST_P(BackendTimedWait, EndsWithTheKeyOrNothing) {
  PtySession s(Probe());
  ASSERT_TRUE(ProbeReady(s));
  s.Send(std::string("w") + GetParam().typed);
  EXPECT_TRUE(ShowsRows(s, 18, {GetParam().shown}));
}

INSTANTIATE_TEST_SUITE_P(Waits, BackendTimedWait,
                         ::testing::Values(TimedWait{"NoKey", "", "wait ended without a key"},
                                           TimedWait{"Letter", "x", "wait ended by key 120"},
                                           TimedWait{"FunctionKey", "\x1b[12~",
                                                     "wait ended by key 0 60"},
                                           TimedWait{"LoneEsc", "\x1b", "wait ended by key 27"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Backend, ShowsTheCursorWhereTheConsoleHasIt) {
  PtySession s(Probe());
  ASSERT_TRUE(ProbeReady(s));
  EXPECT_FALSE(s.cursor_visible());
  s.Send("c");
  const std::pair<int, int> where{14, 40};
  EXPECT_TRUE(s.WaitUntil([&] { return s.cursor_visible() && s.cursor_position() == where; }))
      << "cursor " << (s.cursor_visible() ? "shown" : "hidden") << " at "
      << s.cursor_position().first << ", " << s.cursor_position().second;
}

TEST(Backend, GivesTheTerminalToAShellAndTakesItBack) {
  PtySession s(Probe());
  ASSERT_TRUE(ProbeReady(s));
  s.Send("s");
  EXPECT_TRUE(ShowsText(s, "in the shell"));
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.in_shell_mode());
  EXPECT_TRUE(s.cursor_visible());

  s.Send("yes\r");
  EXPECT_TRUE(ShowsRows(s, 16, {"back from the shell, status 0"}));
  // The whole screen is back, in the program's mode.
  EXPECT_TRUE(ProbeReady(s));
  EXPECT_TRUE(ShowsRows(s, 1, {"terminal probe"}));
  EXPECT_EQ(s.CellAt(9, 1 + 205 - 192).text, "═");
  EXPECT_EQ(s.CellAt(12, 2).background, 4);
  EXPECT_TRUE(s.alternate_screen());
  EXPECT_FALSE(s.in_shell_mode());
  EXPECT_FALSE(s.cursor_visible());

  s.Send("q");
  EXPECT_TRUE(EndsWith(s, Exited(0)));
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.in_shell_mode());
}

}  // namespace
}  // namespace vx::e2e
