// The first screen on real terminal types and sizes, and the screen
// following the terminal's size.
#include <csignal>

#include <gtest/gtest.h>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

using screens::TitleRow;
using screens::TopMenu;

const std::string kTopBoxColours = std::string(26, '.') + std::string(28, 'R') + ".";

TEST(FirstScreen, ShowsBarsAndTopMenuInTheAlternateScreen) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 1, {TitleRow(), ""}));
  EXPECT_TRUE(ShowsRows(s, 16, std::vector<std::string>(10, "")));
  EXPECT_TRUE(ShowsColours(s, 1, {"R", "."}));
  EXPECT_TRUE(ShowsColours(s, 5, {kTopBoxColours}));
  EXPECT_TRUE(ShowsColours(s, 25, {"R"}));
  EXPECT_TRUE(s.alternate_screen());
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_FALSE(s.in_shell_mode());
}

struct TerminalKind {
  const char* name;
  const char* term;
  const char* locale;
  bool single_lines;  // no UTF-8: the terminal's line-drawing set
};

class FirstScreenOn : public ::testing::TestWithParam<TerminalKind> {};

TEST_P(FirstScreenOn, DrawsBoxesAndReverseBars) {
  const auto& kind = GetParam();
  SessionOptions options;
  options.term = kind.term;
  options.locale = kind.locale;
  PtySession s(options);
  ASSERT_TRUE(PassIntro(s));
  EXPECT_TRUE(ShowsRows(s, 5, kind.single_lines ? screens::SingleLines(TopMenu()) : TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 1, {TitleRow()}));
  EXPECT_TRUE(ShowsColours(s, 1, {"R", "."}));
  EXPECT_TRUE(ShowsColours(s, 5, {kTopBoxColours}));
  EXPECT_TRUE(ShowsColours(s, 25, {"R"}));
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, FirstScreenOn,
    ::testing::Values(TerminalKind{"Xterm256", "xterm-256color", "C.UTF-8", false},
                      TerminalKind{"XtermEightColours", "xterm", "C.UTF-8", false},
                      TerminalKind{"Screen", "screen", "C.UTF-8", false},
                      TerminalKind{"Rxvt", "rxvt-unicode", "C.UTF-8", false},
                      TerminalKind{"Vt100NoColours", "vt100", "C.UTF-8", false},
                      TerminalKind{"PlainCLocale", "xterm-256color", "C", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalSize, TwentyFourRowsShowRowsOneToTwentyFour) {
  PtySession s(OfSize(80, 24));
  ASSERT_TRUE(PassIntro(s));
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 1, {TitleRow()}));
  EXPECT_TRUE(ShowsRows(s, 16, std::vector<std::string>(9, "")));
  EXPECT_TRUE(ShowsColours(s, 24, {"."}));
}

TEST(TerminalSize, LargerTerminalShowsTheScreenTopLeft) {
  PtySession s(OfSize(100, 30));
  ASSERT_TRUE(PassIntro(s));
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 1, {TitleRow()}));
  EXPECT_TRUE(ShowsRows(s, 25, std::vector<std::string>(6, "")));
  EXPECT_TRUE(ShowsColours(s, 25, {std::string(80, 'R') + "."}));
  EXPECT_TRUE(ShowsColours(s, 26, {"."}));
}

TEST(TerminalSize, TooSmallShowsNoticeUntilItGrowsAndDropsKeys) {
  PtySession s(OfSize(70, 20));
  EXPECT_TRUE(
      ShowsText(s,
                "Velthorix needs a terminal of at least 80 x 24 characters; "
                "this one is 70 x 20; keys are ignored until the terminal is large enough."));
  // Past the introductory help at full size, then small again: a key
  // typed meanwhile is dropped, and the TOP menu still waits.
  s.Resize(80, 25);
  ASSERT_TRUE(PassIntro(s));
  s.Resize(70, 20);
  EXPECT_TRUE(ShowsText(s, "this one is 70 x 20;"));
  s.Send("2");
  s.Settle();
  s.Resize(80, 25);
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 1, {TitleRow()}));
  EXPECT_TRUE(ShowsColours(s, 25, {"R"}));
  // Keys count again once the screen shows.
  s.Send("2");
  EXPECT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop()));

  s.Resize(79, 30);
  EXPECT_TRUE(ShowsText(s, "at least 80 x 24 characters; this one is 79 x 30;"));
  s.Resize(80, 24);
  EXPECT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop()));
  EXPECT_TRUE(ShowsRows(s, 1, {TitleRow()}));
}

TEST(TerminalSize, ASignalStillEndsTheProgramUnderTheNotice) {
  PtySession s(OfSize(70, 20));
  EXPECT_TRUE(ShowsText(s, "this one is 70 x 20;"));
  s.Signal(SIGINT);
  EXPECT_TRUE(EndsWith(s, Exited(128 + SIGINT)));
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.in_shell_mode());
}

}  // namespace
}  // namespace vx::e2e
