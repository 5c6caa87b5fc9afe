// The MAIN menu's DOS shell with a stand-in command interpreter: the
// message row while it runs, the terminal handed over and back, the start
// directory made current again and the program's screen redrawn.
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "os/device_error.h"
#include "shell/main_menu_ops.h"
#include "support/harness.h"

namespace vx::test {
namespace {

const std::string kFixtures = VX_FIXTURES_DIR;

std::string CurrentDirectory() {
  char* cwd = getcwd(nullptr, 0);
  std::string out = cwd ? cwd : "";
  free(cwd);
  return out;
}

std::string Times(const std::string& glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

struct DosShell : ::testing::Test {
  ScopedDirectory dir{kFixtures + "/startup"};
  Harness h;
};

// What the screen and the terminal were like while the interpreter ran.
struct WhileRunning {
  std::vector<std::string> rows, colours;
  int cursor_row = 0, cursor_column = 0;
  int suspends = 0, resumes = 0;
};

WhileRunning Observe(const Harness& h) {
  WhileRunning w;
  for (int r = 1; r <= 25; ++r) {
    w.rows.push_back(h.Row(r));
    w.colours.push_back(h.Colours(r));
  }
  w.cursor_row = h.console.cursor_row();
  w.cursor_column = h.console.cursor_column();
  w.suspends = h.terminal.suspends();
  w.resumes = h.terminal.resumes();
  return w;
}

TEST_F(DosShell, RunsTheInterpreterThenRestoresDirectoryAndScreen) {
  Harness at_main;
  at_main.PassIntro();
  at_main.Type("1");
  EXPECT_FALSE(at_main.RunProgram());

  WhileRunning seen;
  h.system.command_shell = [&] {
    seen = Observe(h);
    // The user wanders off before typing EXIT.
    ASSERT_EQ(chdir("/"), 0);
  };
  h.PassIntro().Type("13");  // TOP 1) Main, MAIN 3) DOS Shell
  EXPECT_FALSE(h.RunProgram());

  ASSERT_EQ(h.system.command_shell_runs, 1);
  EXPECT_EQ(seen.rows[0], Pad80("Type EXIT to return to Velthorix"));
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(seen.rows[r - 1], Pad80("")) << "row " << r;
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(seen.colours[r - 1], std::string(80, '.')) << "row " << r;
  EXPECT_EQ(seen.cursor_row, 2);
  EXPECT_EQ(seen.cursor_column, 1);
  EXPECT_EQ(seen.suspends, 1) << "the terminal is handed over before the interpreter runs";
  EXPECT_EQ(seen.resumes, 0);
  EXPECT_EQ(h.terminal.resumes(), 1) << "and taken back afterwards";

  EXPECT_EQ(CurrentDirectory(), h.program.shell.ProgramDir);
  EXPECT_EQ(h.program.shell.ProgramDir, kFixtures + "/startup");

  // Title and status bars, TOP behind MAIN, MAIN waiting: as before.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(h.Row(row), at_main.Row(row)) << "row " << row << "\n" << h.Dump();
    EXPECT_EQ(h.Colours(row), at_main.Colours(row)) << "row " << row;
  }
}

TEST_F(DosShell, RedrawsTheSubjectLineOfTheProfileInMemory) {
  h.program.profile.ProfileInMemory = true;
  h.program.profile.SubjectProfile.Name = "Smith";
  h.PassIntro().Type("13");
  EXPECT_FALSE(h.RunProgram());
  EXPECT_EQ(h.system.command_shell_runs, 1);
  EXPECT_TRUE(RowsAre(h, 1,
                      {
                          "                               Velthorix  v1.00D",
                          " " + Times("═", 30) + " SUBJECT: SMITH " + Times("═", 32),
                      }))
      << h.Dump();
}

// A failure to start the interpreter or to enter the start directory
// goes through the error report, with the trap disarmed as it is in MAIN:
// the terminal is taken back, the frame drawn, rows 3-24 cleared, the
// "ERROR" box shown, and after a key TOP is back with the profile kept.
TEST_F(DosShell, FailuresGoThroughTheErrorReportThenTop) {
  const auto with_profile = [](Harness& run) {
    run.program.profile.ProfileInMemory = true;
    run.program.profile.SubjectProfile.Name = "Smith";
    run.PassIntro().Type("13");  // TOP 1) Main, MAIN 3) DOS Shell
  };
  Harness at_top;
  at_top.program.profile.ProfileInMemory = true;
  at_top.program.profile.SubjectProfile.Name = "Smith";
  at_top.PassIntro();
  EXPECT_FALSE(at_top.RunProgram());

  struct Case {
    const char* what;
    std::function<void(Program&)> shell;
    const char* message;
  };
  const std::vector<Case> cases{
      {"interpreter missing",
       [](Program&) { throw os::DeviceError(os::err::FileNotFound, "/bin/nosuchshell"); },
       "       File not found        "},
      {"start directory gone",
       [](Program& p) { p.shell.ProgramDir = kFixtures + "/no-such-directory"; },
       "       Path not found        "},
  };
  for (const auto& c : cases) {
    for (const bool dismissed : {false, true}) {
      Harness run;
      run.system.command_shell = [&] { c.shell(run.program); };
      with_profile(run);
      if (dismissed) run.Type(" ");
      EXPECT_FALSE(run.RunProgram()) << c.what;
      EXPECT_EQ(run.terminal.suspends(), 1) << c.what;
      EXPECT_EQ(run.terminal.resumes(), 1) << c.what;
      EXPECT_EQ(run.terminal.bells(), 1) << c.what;
      EXPECT_EQ(run.Row(2), at_top.Row(2)) << c.what << ": the subject line stays";
      if (!dismissed) {
        EXPECT_EQ(run.Row(5), std::string(80, ' ')) << c.what << ": MAIN is cleared\n"
                                                    << run.Dump();
        EXPECT_EQ(run.Span(9, 26, 56), "║            ERROR            ║") << c.what << "\n"
                                                                          << run.Dump();
        EXPECT_EQ(run.Span(12, 26, 56), "║" + std::string(c.message) + "║") << c.what;
        continue;
      }
      for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(run.Row(row), at_top.Row(row)) << c.what << ", row " << row << "\n" << run.Dump();
        EXPECT_EQ(run.Colours(row), at_top.Colours(row)) << c.what << ", row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace vx::test
