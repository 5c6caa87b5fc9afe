// The user's command interpreter run for real, with its keyboard read from
// a file: EXIT leaves it, the user's own start-up file is still read, and
// the program survives the signals meant for the interpreter.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "os/command_shell.h"
#include "os/device_error.h"

namespace vx::os {
namespace {

namespace fs = std::filesystem;

class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) value_ = v;
  }
  ~SavedVariable() {
    if (value_)
      setenv(name_, value_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

volatile sig_atomic_t interrupts = 0;
void CountInterrupt(int) { interrupts = interrupts + 1; }

struct CommandShell : ::testing::Test {
  SavedVariable shell{"SHELL"}, home{"HOME"}, env{"ENV"};
  std::string dir;

  void SetUp() override {
    char pattern[] = "/tmp/vx-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("HOME", dir.c_str(), 1);
    unsetenv("ENV");
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Path(const std::string& name) const { return dir + "/" + name; }
  bool Exists(const std::string& name) const { return fs::exists(Path(name)); }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Write(const std::string& name, const std::string& text, mode_t mode = 0644) const {
    std::ofstream(Path(name)) << text;
    chmod(Path(name).c_str(), mode);
  }

  // Runs the interpreter with `keys` as everything typed at it; what it
  // prints goes to a file.
  void RunTyping(const std::string& keys) {
    Write("keys", keys);
    std::fflush(stdout);
    std::fflush(stderr);
    const int saved[3] = {dup(0), dup(1), dup(2)};
    const int in = open(Path("keys").c_str(), O_RDONLY);
    const int out = open(Path("printed").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    close(in);
    close(out);
    const auto restore = [&] {
      for (int fd = 0; fd < 3; ++fd) {
        dup2(saved[fd], fd);
        close(saved[fd]);
      }
    };
    try {
      RunInteractiveShell();
    } catch (...) {
      restore();
      throw;
    }
    restore();
  }
};

// EXIT, as the screen asks, leaves the interpreter: the command after it
// never runs. exit and the end of input leave it too.
TEST_F(CommandShell, ExitCapitalisedLeavesEveryShFamilyInterpreter) {
  for (const char* interpreter : {"/bin/bash", "bash", "/bin/dash", "/bin/sh"}) {
    for (const char* leave : {"EXIT", "exit", ""}) {
      setenv("SHELL", interpreter, 1);
      fs::remove(Path("before"));
      fs::remove(Path("after"));
      std::string keys = "touch " + Path("before") + "\n";
      if (*leave) keys += std::string(leave) + "\ntouch " + Path("after") + "\n";
      RunTyping(keys);
      EXPECT_TRUE(Exists("before")) << interpreter << " did not run; it printed:\n"
                                    << Read("printed");
      EXPECT_FALSE(Exists("after")) << interpreter << " stayed after " << leave << "; it printed:\n"
                                    << Read("printed");
    }
  }
}

TEST_F(CommandShell, StillReadsTheUsersOwnStartupFile) {
  setenv("SHELL", "/bin/bash", 1);
  Write(".bashrc", "touch " + Path("bashrc-read") + "\n");
  RunTyping("EXIT\n");
  EXPECT_TRUE(Exists("bashrc-read")) << Read("printed");

  setenv("SHELL", "/bin/dash", 1);
  Write("user-env", "touch " + Path("env-read") + "\n");
  setenv("ENV", Path("user-env").c_str(), 1);
  RunTyping("echo \"ENV=$ENV\" > " + Path("env-seen") + "\nEXIT\n");
  EXPECT_TRUE(Exists("env-read")) << Read("printed");
  EXPECT_EQ(Read("env-seen"), "ENV=" + Path("user-env") + "\n");
}

// Nothing of the program's own start-up commands is left for the user:
// not the descriptor they came through, not ENV, not the saved ENV.
TEST_F(CommandShell, LeavesNoTraceOfItsOwnStartup) {
  for (const char* interpreter : {"/bin/bash", "/bin/dash"}) {
    setenv("SHELL", interpreter, 1);
    const std::string seen = Path("seen");
    RunTyping("if [ -e /proc/$$/fd/9 ]; then echo fd9 >> " + seen + "; fi\n" +
              "echo \"${ENV-no ENV} ${VELTHORIX_USER_ENV-no saved ENV}\" >> " + seen + "\n" +
              "EXIT\n");
    EXPECT_EQ(Read("seen"), "no ENV no saved ENV\n") << interpreter << "\n" << Read("printed");
    fs::remove(seen);
  }
}

TEST_F(CommandShell, WithoutShellSetRunsBinSh) {
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    if (value)
      setenv("SHELL", value, 1);
    else
      unsetenv("SHELL");
    RunTyping("echo \"$0\" > " + Path("name") + "\nEXIT\n");
    EXPECT_EQ(Read("name"), "/bin/sh\n") << (value ? "SHELL empty" : "SHELL unset");
  }
}

// The interpreter starts with the terminal's signals at their defaults and
// nothing blocked; the interrupt, quit and stop signals that reach this
// process meanwhile are let pass; an interpreter that stops is resumed.
TEST_F(CommandShell, SignalsMeantForTheInterpreterLeaveTheProgramAlone) {
  SavedVariable report_variable("VX_STAND_IN_REPORT");
  setenv("VX_STAND_IN_REPORT", Path("report").c_str(), 1);
  setenv("SHELL", VX_SHELL_STAND_IN, 1);

  struct sigaction counting {
  }, previous{};
  counting.sa_handler = CountInterrupt;
  sigemptyset(&counting.sa_mask);
  ASSERT_EQ(sigaction(SIGINT, &counting, &previous), 0);
  // Blocked as well, the way a program that collects its signals keeps
  // them: an interrupt held pending meanwhile must not surface afterwards.
  sigset_t blocked, saved_mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGINT);
  sigprocmask(SIG_BLOCK, &blocked, &saved_mask);
  interrupts = 0;

  RunTyping("");

  sigprocmask(SIG_SETMASK, &saved_mask, nullptr);
  EXPECT_EQ(interrupts, 0) << "the interrupt meant for the interpreter reached the program";
  raise(SIGINT);
  EXPECT_EQ(interrupts, 1) << "the program's own interrupt handler is back";
  sigaction(SIGINT, &previous, nullptr);

  std::istringstream report(Read("report"));
  std::string label, value;
  std::map<std::string, std::string> seen;
  while (report >> label) {
    std::getline(report >> std::ws, value);
    seen[label] = value;
  }
  EXPECT_EQ(seen["arguments"], "0");
  EXPECT_EQ(seen.count("resumed"), 1u) << "the stopped interpreter was not resumed";
  ASSERT_EQ(seen.count("SigIgn:"), 1u);
  ASSERT_EQ(seen.count("SigBlk:"), 1u);
  EXPECT_EQ(std::stoull(seen["SigBlk:"], nullptr, 16), 0u);
  const unsigned long long ignored = std::stoull(seen["SigIgn:"], nullptr, 16);
  for (int s : {SIGINT, SIGQUIT, SIGTSTP}) {
    EXPECT_EQ(ignored & (1ull << (s - 1)), 0u) << "signal " << s << " ignored";
  }
}

TEST_F(CommandShell, AnInterpreterThatCannotStartIsADeviceError) {
  Write("not-executable", "#!/bin/sh\n", 0644);
  const struct {
    std::string shell;
    int error;
  } cases[] = {
      {Path("missing"), err::FileNotFound},
      {Path("not-executable"), err::PathAccess},
  };
  for (const auto& c : cases) {
    setenv("SHELL", c.shell.c_str(), 1);
    int reported = 0;
    try {
      RunInteractiveShell();
    } catch (const DeviceError& e) {
      reported = e.number();
    }
    EXPECT_EQ(reported, c.error) << c.shell;
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_NE(now.sa_handler, SIG_IGN) << "interrupts are not left ignored";
  }
}

}  // namespace
}  // namespace vx::os
