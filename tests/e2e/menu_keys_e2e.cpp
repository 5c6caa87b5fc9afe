// Keys as a terminal sends them, through the menus.
#include <gtest/gtest.h>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

using screens::ProjectOverTop;
using screens::QuitBox;
using screens::TopMenu;

TEST(MenuWalk, SubmenuTopQuitCancelThenQuit) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send("2");
  EXPECT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
  s.Send("\x1b");  // a lone ESC, resolved after the quiet time
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 16, {""}));
  s.Send("\x1b");
  EXPECT_TRUE(ShowsRows(s, 8, QuitBox()));
  s.Send("C");
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send("\x1b");
  ASSERT_TRUE(ShowsRows(s, 8, QuitBox()));
  s.Send("O");
  EXPECT_TRUE(EndsWith(s, Exited(0)));
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_TRUE(s.in_shell_mode());
}

struct F1Form {
  const char* name;
  const char* bytes;
};

class F1AtMenu : public ::testing::TestWithParam<F1Form> {};

// F1 means nothing at a menu; whatever form it comes in, none of its
// bytes may reach the menu as ESC or as a choice.
TEST_P(F1AtMenu, LeavesTheMenuUndisturbed) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send(GetParam().bytes);
  s.Send("2");
  EXPECT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
  s.Send("\x1b");
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
}

INSTANTIATE_TEST_SUITE_P(Forms, F1AtMenu,
                         ::testing::Values(F1Form{"Ss3", "\x1bOP"}, F1Form{"Tilde", "\x1b[11~"},
                                           F1Form{"AltOne",
                                                  "\x1b"
                                                  "1"},
                                           F1Form{"LinuxConsole", "\x1b[[A"},
                                           F1Form{"ShiftModified", "\x1b[1;2P"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx::e2e
