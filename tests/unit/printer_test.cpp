// Printing through the spooler command, with stand-in commands that record
// the job or fail the way the real spooler does.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "os/device_error.h"
#include "os/printer.h"

namespace vx::test {
namespace {

using os::SpoolerPrinter;

struct Spooler : ::testing::Test {
  std::string dir;
  Spooler() {
    char pattern[] = "/tmp/vx_spool_XXXXXX";
    dir = mkdtemp(pattern);
  }
  ~Spooler() override {
    for (const char* f : {"lp", "job", "args", "env"}) unlink((dir + "/" + f).c_str());
    rmdir(dir.c_str());
  }

  // A stand-in spooler command with the given shell body.
  std::string Command(const std::string& body) {
    const std::string path = dir + "/lp";
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
  }
  // One that keeps the job, its arguments and its locale, and succeeds.
  std::string Recorder() {
    return Command("cat > '" + dir + "/job'; echo \"$@\" > '" + dir +
                   "/args'; echo \"$LC_ALL\" > '" + dir +
                   "/env'; echo 'request id is fake-1 (1 file(s))'");
  }
  std::string Read(const char* name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// The error number of printing one line and a form feed, 0 for none.
int PrintError(SpoolerPrinter& printer, int lines = 1) {
  try {
    for (int i = 0; i < lines; ++i) printer.SendLine(std::string(79, 'x'));
    printer.SendFormFeed();
  } catch (const os::DeviceError& e) {
    return e.number();
  }
  return 0;
}

TEST_F(Spooler, PageGoesAsOneJobOfLinesAndAFormFeed) {
  SpoolerPrinter printer({Recorder(), "-t", "Velthorix help"});
  std::string expected;
  for (int i = 0; i < 20; ++i) {
    const std::string line = std::string(78, 'a' + i) + "|";
    printer.SendLine(line);
    expected += line + "\n";
  }
  EXPECT_TRUE(Read("job").empty()) << "nothing goes before the form feed";
  printer.SendFormFeed();
  EXPECT_EQ(Read("job"), expected + "\f");
  EXPECT_EQ(Read("args"), "-t Velthorix help\n");
  EXPECT_EQ(Read("env"), "C\n") << "the spooler's messages are read in the C locale";
}

TEST_F(Spooler, CodePage437GoesOutAsUtf8) {
  SpoolerPrinter printer({Recorder()});
  printer.SendLine(std::string("\xC9\xCD\xBB") + '\0' + "\x82t\xE9");
  printer.SendFormFeed();
  EXPECT_EQ(Read("job"), "╔═╗ étΘ\n\f");
}

TEST_F(Spooler, EachPageIsItsOwnJobEvenAfterAFailure) {
  SpoolerPrinter failing({Command("cat > /dev/null; echo 'lp: Error - nope' >&2; exit 1")});
  EXPECT_EQ(PrintError(failing), os::err::DeviceFault);
  Recorder();
  failing.SendLine("second page");
  failing.SendFormFeed();
  EXPECT_EQ(Read("job"), "second page\n\f");
}

TEST_F(Spooler, FailuresMapToTheErrorNumbersOfThePrinter) {
  struct Case {
    const char* what;
    std::string body;
    int error;
  } cases[] = {
      {"no default printer",
       "cat > /dev/null; echo 'lp: Error - No default destination.' >&2; exit 1",
       os::err::DeviceUnavailable},
      {"named printer missing",
       "echo 'lp: Error - The printer or class does not exist.' >&2; exit 1",
       os::err::DeviceUnavailable},
      {"no scheduler", "echo 'lp: Error - scheduler not responding.' >&2; exit 1",
       os::err::DeviceUnavailable},
      {"job refused",
       "cat > /dev/null; echo 'lp: Destination \"x\" is not accepting jobs.' >&2; exit 1",
       os::err::DeviceFault},
      {"killed", "kill -9 $$", os::err::DeviceFault},
      {"gone before reading a long page", "exit 3", os::err::DeviceFault},
  };
  for (const auto& c : cases) {
    SpoolerPrinter printer({Command(c.body)});
    // A page far larger than a pipe holds: the writer meets a closed pipe,
    // which must be an error, never a signal that ends the program.
    EXPECT_EQ(PrintError(printer, 3000), c.error) << c.what;
  }
}

TEST_F(Spooler, ASpoolerThatHangsIsADeviceTimeoutAndIsStopped) {
  const std::string pid_file = dir + "/job";
  SpoolerPrinter printer({Command("echo $$ > '" + pid_file + "'; exec sleep 60")},
                         std::chrono::milliseconds(300));
  EXPECT_EQ(PrintError(printer), os::err::DeviceTimeout);
  const pid_t pid = std::stoi(Read("job"));
  EXPECT_NE(kill(pid, 0), 0) << "the hung spooler is still running";
}

// The job is done when the spooler process ends, whatever it left behind
// holding its error output open; what it said before it ended still
// counts.
TEST_F(Spooler, ABackgroundChildHoldingThePipeDoesNotDelayTheEnd) {
  const struct {
    const char* what;
    const char* end;
    int error;
  } cases[] = {
      {"accepted", "exit 0", 0},
      {"refused", "echo 'lp: Error - No default destination.' >&2; exit 1",
       os::err::DeviceUnavailable},
  };
  for (const auto& c : cases) {
    SpoolerPrinter printer(
        {Command("cat > /dev/null; sleep 60 & echo $! > '" + dir + "/job'; " + c.end)},
        std::chrono::seconds(20));
    // Waiting on the pipe instead would end in "Device timeout".
    EXPECT_EQ(PrintError(printer), c.error) << c.what;
    kill(std::stoi(Read("job")), SIGKILL);
  }
}

TEST_F(Spooler, MissingCommandIsDeviceUnavailable) {
  SpoolerPrinter absent({dir + "/no-such-lp"});
  EXPECT_EQ(PrintError(absent), os::err::DeviceUnavailable);
  Command("echo not runnable");
  chmod((dir + "/lp").c_str(), 0644);
  SpoolerPrinter not_executable({dir + "/lp"});
  EXPECT_EQ(PrintError(not_executable), os::err::DeviceUnavailable);
}

TEST_F(Spooler, CommandIsFoundOnThePath) {
  Recorder();
  const std::string old_path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (dir + ":" + old_path).c_str(), 1);
  SpoolerPrinter printer;  // the default command, lp
  EXPECT_EQ(PrintError(printer), 0);
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_EQ(Read("job"), std::string(79, 'x') + "\n\f");
}

}  // namespace
}  // namespace vx::test
