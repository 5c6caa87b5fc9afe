// The MAIN menu's DOS shell with a stand-in command interpreter: the
// message row while it runs, the terminal handed over and back, the start
// directory made current again and the program's screen redrawn.
#include <unistd.h>

#include <gtest/gtest.h>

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
  EXPECT_TRUE(RowsAre(h, 1, {
      "                               Velthorix  v1.00D",
      " " + Times("═", 30) + " SUBJECT: SMITH " + Times("═", 32),
  })) << h.Dump();
}

// A failure to start the interpreter or to enter the start directory is
// an error for the trap; the terminal is back and the program's frame
// drawn before it is reported.
TEST_F(DosShell, FailuresAreDeviceErrorsOverTheProgramsFrame) {
  struct Case {
    const char* what;
    std::string program_dir;
    bool interpreter_fails;
    int error;
  };
  const std::vector<Case> cases{
      {"interpreter missing", kFixtures + "/startup", true, os::err::FileNotFound},
      {"start directory gone", kFixtures + "/no-such-directory", false,
       os::err::PathNotFound},
  };
  for (const auto& c : cases) {
    Harness run;
    run.SetUpScreen();
    run.program.shell.ProgramDir = c.program_dir;
    if (c.interpreter_fails) {
      run.system.command_shell = [] {
        throw os::DeviceError(os::err::FileNotFound, "/bin/nosuchshell");
      };
    }
    int reported = 0;
    try {
      run.Run([](Program& p) { shell::RunDosShell(p); });
    } catch (const os::DeviceError& e) {
      reported = e.number();
    }
    EXPECT_EQ(reported, c.error) << c.what;
    EXPECT_EQ(run.terminal.suspends(), 1) << c.what;
    EXPECT_EQ(run.terminal.resumes(), 1) << c.what;
    EXPECT_TRUE(RowsAre(run, 1, {"                               Velthorix  v1.00D"})) << c.what;
    EXPECT_TRUE(ColoursAre(run, 25, {"R"})) << c.what;
  }
}

}  // namespace
}  // namespace vx::test
