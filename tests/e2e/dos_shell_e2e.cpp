// The MAIN menu's DOS shell on a real terminal: the user's command
// interpreter (or a stand-in for it) runs below "Type EXIT to return to
// Velthorix", and the program comes back to its start directory with its
// screen redrawn.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

using screens::Item;
using screens::Times;
using screens::TopMenu;

// The MAIN box over the TOP box, rows 5-16.
std::vector<std::string> MainOverTop() {
  const std::string in(26, ' ');
  const std::vector<std::string> box = {"╔═MAIN" + Times("═", 21) + "╗",
                                        Item(""),
                                        Item(" 1) About"),
                                        Item(" 2) Disclaimer"),
                                        Item(" 3) DOS Shell"),
                                        Item(" 4) Quit"),
                                        Item(""),
                                        Item(""),
                                        Item(""),
                                        Item("")};
  std::vector<std::string> rows = {in + "╔═TOP" + Times("═", 22) + "╗"};
  for (std::size_t i = 0; i < box.size(); ++i) {
    rows.push_back(in + (i + 1 < box.size() ? "║" : "╚") + box[i]);
  }
  rows.push_back(in + " ╚═<ESC> to TOP" + Times("═", 13) + "╝");
  return rows;
}

// Row 2 with a profile of that name in memory.
std::string SubjectRow(const std::string& label) {
  const int before = 39 - static_cast<int>(label.size()) / 2 - 1;
  return " " + Times("═", before) + label +
         Times("═", 78 - before - static_cast<int>(label.size()));
}

class ScopedShell {
 public:
  explicit ScopedShell(const std::string& path) {
    if (const char* old = std::getenv("SHELL")) saved_ = old;
    setenv("SHELL", path.c_str(), 1);
  }
  ~ScopedShell() {
    if (saved_)
      setenv("SHELL", saved_->c_str(), 1);
    else
      unsetenv("SHELL");
  }
  ScopedShell(const ScopedShell&) = delete;
  ScopedShell& operator=(const ScopedShell&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The current directory of the running program.
std::string LiveDirectory(pid_t pid) {
  char buffer[PATH_MAX];
  const std::string link = "/proc/" + std::to_string(pid) + "/cwd";
  const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer - 1);
  return n < 0 ? "" : std::string(buffer, static_cast<std::size_t>(n));
}

TEST(DosShell, ComesBackToTheStartDirectoryWithTheScreenRedrawn) {
  char pattern[] = "/tmp/vx-e2e-shell-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string stand_in = std::string(pattern) + "/stand-in";
  // Moves elsewhere, says where, and leaves when a line is typed.
  std::ofstream(stand_in) << "#!/bin/sh\ncd /\necho \"shell in $(pwd)\"\nread line\nexit 0\n";
  chmod(stand_in.c_str(), 0755);
  ScopedShell shell(stand_in);

  PtySession s;

  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  const std::string start = LiveDirectory(s.pid());
  ASSERT_EQ(start, s.directory());

  // A profile first, so that there is a subject line to redraw.
  s.Send("21");
  s.Send("John Smith\r1980\r70\r150\rm\x1bOP");
  ASSERT_TRUE(ShowsRows(s, 2, {SubjectRow(" SUBJECT: JOHN SMITH ")}));
  s.Send("\x1b");
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));

  s.Send("1");
  ASSERT_TRUE(ShowsRows(s, 5, MainOverTop()));
  s.Send("3");
  EXPECT_TRUE(ShowsRows(s, 1, {"Type EXIT to return to Velthorix", "shell in /", ""}));
  s.Send("EXIT\r");

  EXPECT_TRUE(ShowsRows(s, 1, {screens::TitleRow(), SubjectRow(" SUBJECT: JOHN SMITH ")}));
  EXPECT_TRUE(ShowsRows(s, 5, MainOverTop()));
  EXPECT_TRUE(ShowsColours(s, 1, {"R"}));
  EXPECT_TRUE(ShowsColours(s, 25, {"R"}));
  EXPECT_TRUE(s.alternate_screen());
  EXPECT_EQ(LiveDirectory(s.pid()), start);

  s.Send("4O");
  EXPECT_TRUE(EndsWith(s, Exited(0)));
  std::filesystem::remove_all(pattern);
}

// The user's own shell: EXIT in capitals leaves it, and Ctrl-C and Ctrl-Z
// typed in it leave the program alone.
TEST(DosShell, RealShellLeftByExitAfterCtrlCAndCtrlZ) {
  for (const char* interpreter : {"/bin/bash", "/bin/dash"}) {
    ScopedShell shell(interpreter);
    PtySession s;
    ASSERT_TRUE(PassIntro(s));
    ASSERT_TRUE(ShowsRows(s, 5, TopMenu())) << interpreter;
    const std::string start = LiveDirectory(s.pid());
    s.Send("13");
    ASSERT_TRUE(ShowsRows(s, 1, {"Type EXIT to return to Velthorix"})) << interpreter;
    // Typed once the prompt is up: keys typed while the terminal changes
    // hands are the terminal's to keep or drop.
    ASSERT_TRUE(s.WaitUntil([&] { return s.Row(2).find_first_not_of(' ') != std::string::npos; }))
        << interpreter << "\n"
        << s.Dump();
    s.Send("cd /\r");
    s.Send("echo one-$((40 + 2))\r");
    ASSERT_TRUE(ShowsText(s, "one-42")) << interpreter;
    // Each signal key has the shell redraw or drop its line: type on once
    // it has settled.
    s.Send("\x03");
    s.Settle();
    s.Send("\x1a");
    s.Settle();
    s.Send("\r");  // dash takes an interrupt at the end of the next line
    s.Settle();
    s.Send("echo two-$((40 + 3))\r");
    ASSERT_TRUE(ShowsText(s, "two-43")) << interpreter;
    s.Send("EXIT\r");

    EXPECT_TRUE(ShowsRows(s, 1, {screens::TitleRow()})) << interpreter;
    EXPECT_TRUE(ShowsRows(s, 5, MainOverTop())) << interpreter;
    EXPECT_EQ(LiveDirectory(s.pid()), start) << interpreter;
    s.Send("4O");
    EXPECT_TRUE(EndsWith(s, Exited(0))) << interpreter;
  }
}

// A signal that ends the program, sent while the shell runs, waits for
// the shell: the user goes on in it, and only after EXIT does the program
// give the terminal back and end as the signal asks. No shell is left
// behind on the terminal.
TEST(DosShell, AnEndingSignalWaitsForTheShellToReturn) {
  ScopedShell shell("/bin/sh");
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send("13");
  ASSERT_TRUE(ShowsRows(s, 1, {"Type EXIT to return to Velthorix"}));
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(2).find_first_not_of(' ') != std::string::npos; }));
  s.Signal(SIGUSR1);
  s.Send("echo still-$((40 + 2))\r");
  EXPECT_TRUE(ShowsText(s, "still-42")) << s.Dump();
  s.Send("EXIT\r");
  EXPECT_TRUE(EndsWith(s, KilledBy(SIGUSR1)));
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.in_shell_mode());
}

struct FailingShell {
  const char* name;
  std::string shell;  // SHELL; "@" stands for the case's own directory
  const char* message;
  bool start_gone = false;
};

class ShellFailure : public ::testing::TestWithParam<FailingShell> {};

// A shell that cannot start, or a start directory gone when it ends,
// goes through the error report (the work area cleared, the ERROR box);
// the session goes on from TOP with the profile in memory.
TEST_P(ShellFailure, GoesThroughTheErrorReportThenTop) {
  const auto& c = GetParam();
  char pattern[] = "/tmp/vx-e2e-shell-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string own(pattern);
  std::ofstream(own + "/not-executable") << "#!/bin/sh\nexit 0\n";
  std::ofstream(own + "/removes-start") << "#!/bin/sh\nrm -rf \"$PWD\"\nexit 0\n";
  chmod((own + "/removes-start").c_str(), 0755);
  std::string shell = c.shell;
  if (shell.starts_with("@")) shell = own + shell.substr(1);
  ScopedShell scoped(shell);

  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  s.Send("21");
  s.Send("John Smith\r1980\r70\r150\rm\x1bOP");
  ASSERT_TRUE(ShowsRows(s, 2, {SubjectRow(" SUBJECT: JOHN SMITH ")}));
  s.Send("\x1b");
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send("13");
  EXPECT_TRUE(ShowsText(s, "ERROR"));
  EXPECT_TRUE(ShowsText(s, c.message));
  EXPECT_TRUE(ShowsRows(s, 1, {screens::TitleRow(), SubjectRow(" SUBJECT: JOHN SMITH ")}));
  EXPECT_TRUE(s.alternate_screen());
  EXPECT_EQ(s.Row(5), std::string(80, ' ')) << "MAIN is cleared\n" << s.Dump();
  s.Send(" ");
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 2, {SubjectRow(" SUBJECT: JOHN SMITH ")}));
  EXPECT_TRUE(ShowsColours(s, 25, {"R"}));
  EXPECT_FALSE(s.in_shell_mode());

  // Help, which needs the start directory, says so and leads to TOP.
  s.Send("12");
  if (c.start_gone) {
    EXPECT_TRUE(ShowsText(s, "Path not found"));
    s.Send(" ");
    EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
    s.Send("\x1b");
  } else {
    EXPECT_TRUE(ShowsText(s, "<Q>uit"));
    s.Send("Q\x1b\x1b");
  }
  ASSERT_TRUE(ShowsText(s, "Are you sure?"));
  s.Send("O");
  EXPECT_TRUE(EndsWith(s, Exited(0)));
  std::filesystem::remove_all(own);
}

INSTANTIATE_TEST_SUITE_P(
    Shells, ShellFailure,
    ::testing::Values(FailingShell{"Missing", "@/no-such-shell", "File not found"},
                      FailingShell{"Directory", "@", "Path/file access error"},
                      FailingShell{"NotExecutable", "@/not-executable", "Path/file access error"},
                      FailingShell{"StartDirectoryGone", "@/removes-start", "Path not found",
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx::e2e
