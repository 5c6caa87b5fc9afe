// Every way the program ends gives the terminal back as it found it.
#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"
#include "stand_in_spooler.h"

namespace vx::e2e {
namespace {

struct Ending {
  const char* name;
  // What ends the program, done once the TOP menu shows.
  std::function<void(PtySession&)> act;
  ExitStatus expected;
  const char* spooler = "";  // the body of a stand-in `lp` meanwhile
};

std::function<void(PtySession&)> Sends(int signal_number) {
  return [=](PtySession& s) { s.Signal(signal_number); };
}

// Ctrl-S would stop the terminal's output where flow control is on; the
// program keeps it off, so the signal's restore reaches the terminal.
void SigintAfterCtrlS(PtySession& s) {
  s.Send("\x13");
  s.Settle();
  s.Signal(SIGINT);
}

// A page goes to a spooler that does not finish: the program waits in a
// system call, not for a key, when SIGTERM comes.
void SigtermWhileWaitingOnTheSpooler(PtySession& s) {
  s.Send("43");
  ASSERT_TRUE(ShowsText(s, "The help index"));
  s.Send("P");
  ASSERT_TRUE(ShowsText(s, "Prepare printer."));
  s.Send("O");
  ASSERT_TRUE(ShowsText(s, "One moment, please..."));
  s.Signal(SIGTERM);
}

class EndedBy : public ::testing::TestWithParam<Ending> {};

TEST_P(EndedBy, RestoresTheTerminal) {
  const auto& e = GetParam();
  StandInSpooler lp(e.spooler);
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  ASSERT_TRUE(s.alternate_screen());
  e.act(s);
  EXPECT_TRUE(EndsWith(s, e.expected));
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_TRUE(s.in_shell_mode());
  const std::string spooler_pid = lp.Job();
  if (!spooler_pid.empty()) kill(std::stoi(spooler_pid), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndedBy,
    ::testing::Values(Ending{"Sigterm", Sends(SIGTERM), Exited(128 + SIGTERM)},
                      Ending{"Sigint", Sends(SIGINT), Exited(128 + SIGINT)},
                      Ending{"Sighup", Sends(SIGHUP), Exited(128 + SIGHUP)},
                      Ending{"Sigquit", Sends(SIGQUIT), Exited(128 + SIGQUIT)},
                      Ending{"SigintAfterCtrlS", SigintAfterCtrlS, Exited(128 + SIGINT)},
                      Ending{"SigtermWhileWaitingOnTheSpooler", SigtermWhileWaitingOnTheSpooler,
                             Exited(128 + SIGTERM),
                             "echo $$ > \"$(dirname \"$0\")/job\"; cat > /dev/null; exec sleep 60"},
                      // Signals with no use here restore the terminal, then end the
                      // program as they would have.
                      Ending{"Sigusr1", Sends(SIGUSR1), KilledBy(SIGUSR1)},
                      Ending{"Sigusr2", Sends(SIGUSR2), KilledBy(SIGUSR2)},
                      Ending{"Sigalrm", Sends(SIGALRM), KilledBy(SIGALRM)},
                      Ending{"Sigxcpu", Sends(SIGXCPU), KilledBy(SIGXCPU)},
                      Ending{"Sigtrap", Sends(SIGTRAP), KilledBy(SIGTRAP)},
                      Ending{"RealTimeSignal", Sends(SIGRTMIN + 1), KilledBy(SIGRTMIN + 1)},
                      // A crash restores the terminal, then dies of its signal.
                      Ending{"Abort", Sends(SIGABRT), KilledBy(SIGABRT)}),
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

// Ctrl-C and Ctrl-\ are keys that mean nothing: the TOP menu stays, and
// the next key is taken as if they had not been typed.
TEST(SignalKeys, CtrlCAndCtrlBackslashChangeNothingAtTop) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  s.Send("\x03\x1c");
  s.Send("2");
  EXPECT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop())) << s.Dump();
  s.Send("\x1b\x1b");
  ASSERT_TRUE(ShowsText(s, "Are you sure?"));
  s.Send("O");
  EXPECT_TRUE(EndsWith(s, Exited(0)));
}

// A stop from outside, the shell writing over the screen meanwhile, and
// the continue: the whole screen comes back.
TEST(SignalKeys, ContinueAfterAStopRepaintsTheScreen) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  s.Send("2");
  ASSERT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop()));
  s.Signal(SIGSTOP);
  s.Settle();
  s.Scribble("\x1b[H\x1b[2J[1]+  Stopped    velthorix\r\n$ fg\r\n");
  ASSERT_EQ(s.Dump().find("PROJECT"), std::string::npos) << s.Dump();
  s.Signal(SIGCONT);
  EXPECT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop())) << s.Dump();
  EXPECT_TRUE(ShowsRows(s, 1, {screens::TitleRow()}));
  s.Send("\x1b\x1b");
  ASSERT_TRUE(ShowsText(s, "Are you sure?"));
  s.Send("O");
  EXPECT_TRUE(EndsWith(s, Exited(0)));
}

}  // namespace
}  // namespace vx::e2e
