// Every way the program ends gives the terminal back as it found it.
#include <csignal>

#include <gtest/gtest.h>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

struct Ending {
  const char* name;
  int signal_number;    // sent with kill(), or
  const char* typed;    // typed on the terminal
  ExitStatus expected;
};

class EndedBy : public ::testing::TestWithParam<Ending> {};

TEST_P(EndedBy, RestoresTheTerminal) {
  const auto& e = GetParam();
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  ASSERT_TRUE(s.alternate_screen());
  if (e.typed) s.Send(e.typed);
  else s.Signal(e.signal_number);
  EXPECT_TRUE(EndsWith(s, e.expected));
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_TRUE(s.in_shell_mode());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndedBy,
    ::testing::Values(Ending{"Sigterm", SIGTERM, nullptr, Exited(128 + SIGTERM)},
                      Ending{"Sigint", SIGINT, nullptr, Exited(128 + SIGINT)},
                      Ending{"Sighup", SIGHUP, nullptr, Exited(128 + SIGHUP)},
                      Ending{"CtrlC", 0, "\x03", Exited(128 + SIGINT)},
                      // A crash restores the terminal, then dies of its signal.
                      Ending{"Abort", SIGABRT, nullptr, KilledBy(SIGABRT)}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartUpFailure {
  const char* name;
  SessionOptions options;
  ExitStatus expected;
  const char* report;
};

class FailingStartUp : public ::testing::TestWithParam<StartUpFailure> {};

// A fatal error before the first screen leaves the terminal as it was:
// the report stands on the shell's screen, nothing else.
TEST_P(FailingStartUp, ReportsWithoutTakingTheTerminal) {
  const auto& f = GetParam();
  PtySession s(f.options);
  EXPECT_TRUE(EndsWith(s, f.expected));
  EXPECT_EQ(ScreenText(s), std::string(f.report) + " ") << s.Dump();
  EXPECT_FALSE(s.alternate_screen_used());
  EXPECT_TRUE(s.in_shell_mode());
}

SessionOptions OnTerminalType(const char* term) {
  SessionOptions o;
  o.term = term;
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailingStartUp,
    ::testing::Values(
        StartUpFailure{"TerminalWithoutCursorAddressing", OnTerminalType("dumb"), Exited(1),
                       "velthorix: the terminal (TERM=dumb) cannot move its cursor to draw the "
                       "screen"},
        StartUpFailure{"UnknownTerminalType", OnTerminalType("no-such-terminal"), Exited(1),
                       "velthorix: cannot use the terminal of type no-such-terminal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ending, HangUpEndsTheProgram) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  s.CloseTerminal();
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status) << "the program still runs after the hang-up";
  // It leaves by itself (SIGHUP or the end of input, whichever it sees
  // first), never killed and never spinning on the dead terminal.
  EXPECT_TRUE(status->exited) << status->Describe();
  EXPECT_NE(status->code, 0);
}

TEST(Ending, NotATerminalSaysSoOnOneLine) {
  const PlainRun run = RunWithoutTerminal();
  EXPECT_TRUE(run.status.exited && run.status.code == 1) << run.status.Describe();
  EXPECT_EQ(run.out, "");
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find("terminal"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vx::e2e
