// The command line, the data directory search and the terminal
// conventions, on the real binary.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

namespace fs = std::filesystem;

struct Invocation {
  const char* name;
  std::vector<std::string> arguments;
  bool with_data;
  int status;
  std::string out;  // regular expressions the whole stream must match
  std::string err;
};

class CommandLine : public ::testing::TestWithParam<Invocation> {};

TEST_P(CommandLine, PrintsAndExitsWithoutATerminal) {
  const auto& c = GetParam();
  SessionOptions options;
  options.arguments = c.arguments;
  if (!c.with_data) options.data_files = std::vector<std::string>{};
  const PlainRun run = RunWithoutTerminal(options);
  EXPECT_TRUE(run.status.exited && run.status.code == c.status) << run.status.Describe();
  EXPECT_TRUE(std::regex_match(run.out, std::regex(c.out))) << run.out;
  EXPECT_TRUE(std::regex_match(run.err, std::regex(c.err))) << run.err;
}

const char* const kUsage =
    "Usage: velthorix \\[--data-dir DIR\\] \\[--record FILE\\]\n[\\s\\S]*Exit status:[\\s\\S]*\n";

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(
        Invocation{"Help", {"--help"}, true, 0, kUsage, ""},
        Invocation{"Version",
                   {"--version"},
                   true,
                   0,
                   "velthorix 1\\.00D\nknowledge edition [0-9a-f]{12}\n",
                   ""},
        Invocation{"VersionWithoutData",
                   {"--version"},
                   false,
                   2,
                   "velthorix 1\\.00D\n",
                   "velthorix: data files not found; searched:\n[\\s\\S]*"},
        Invocation{"UnknownOption",
                   {"--colour"},
                   true,
                   2,
                   "",
                   std::string("velthorix: unknown option '--colour'\n") + kUsage},
        Invocation{"MissingDirectory",
                   {"--data-dir"},
                   true,
                   2,
                   "",
                   std::string("velthorix: option '--data-dir' needs a directory\n") + kUsage},
        Invocation{"StrayArgument",
                   {"HW.TBL"},
                   true,
                   2,
                   "",
                   std::string("velthorix: unexpected argument 'HW.TBL'\n") + kUsage}),
    [](const auto& info) { return std::string(info.param.name); });

// --version reads the knowledge files through the same checked read as
// start-up: a FIFO (which would block) or a device (which never ends) in a
// data file's place is refused by name.
TEST(DataDirectory, VersionRefusesAFifoOrADeviceAmongTheDataFiles) {
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> files = {
      {"fifo", [](const std::string& q) { mkfifo(q.c_str(), 0600); }},
      {"/dev/zero", [](const std::string& q) { fs::create_symlink("/dev/zero", q); }},
  };
  for (const auto& [what, make] : files) {
    SessionOptions options;
    options.arguments = {"--version"};
    options.prepare = [&](const std::string& dir) {
      fs::remove(dir + "/Q.DAT");
      make(dir + "/Q.DAT");
    };
    const PlainRun run = RunWithoutTerminal(options);
    EXPECT_TRUE(run.status.exited && run.status.code == 2) << what << ": " << run.status.Describe();
    EXPECT_TRUE(
        std::regex_match(run.err, std::regex("velthorix: Not a regular file: .*/Q\\.DAT\n")))
        << what << ": " << run.err;
  }
}

// A record path that would send health data elsewhere is refused before
// the first screen, on one line naming the file and the reason.
TEST(RecordFile, AnUnsafeRecordPathIsRefusedAtStartUp) {
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> paths = {
      {"link", [](const std::string& p) { fs::create_symlink("/etc/passwd", p); }},
      {"world-readable",
       [](const std::string& p) {
         std::ofstream(p).close();
         chmod(p.c_str(), 0644);
       }},
      {"fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }},
  };
  for (const auto& [what, make] : paths) {
    SessionOptions options;
    options.columns = 200;
    options.arguments = {"--record", "records.jsonl"};
    options.prepare = [&](const std::string& dir) { make(dir + "/records.jsonl"); };
    PtySession s(options);
    ASSERT_TRUE(EndsWith(s, Exited(2))) << what;
    EXPECT_NE(
        ScreenText(s).find("velthorix: record file refused: " + s.directory() + "/records.jsonl ("),
        std::string::npos)
        << what << "\n"
        << s.Dump();
    EXPECT_FALSE(s.alternate_screen_used()) << what;
  }
}

// A --data-dir that does not hold the files ends the search there, before
// the terminal is touched.
TEST(DataDirectory, AChosenPlaceWithoutTheFilesIsNamed) {
  SessionOptions options;
  options.data_files = std::vector<std::string>{};
  options.arguments = {"--data-dir", "no-such-dir"};
  options.environment = {{"VELTHORIX_DATA", "/no/such/place"}};
  options.columns = 200;  // each line of the report on one row
  PtySession s(options);
  ASSERT_TRUE(EndsWith(s, Exited(2)));
  const std::string dir = s.directory();
  EXPECT_EQ(ScreenText(s), "velthorix: data files not found in " + dir +
                               "/no-such-dir (--data-dir): " + "no such directory ")
      << s.Dump();
  EXPECT_FALSE(s.alternate_screen_used());
  EXPECT_TRUE(s.in_shell_mode());
}

// The data files in another directory, named by the option or the
// environment, while the program starts in an empty one; a place that
// lacks a file is passed over for the next.
TEST(DataDirectory, FoundThroughTheOptionOrTheEnvironment) {
  const std::string data = fs::path(ProgramPath()).parent_path().string();
  const std::vector<std::pair<std::vector<std::string>, std::string>> ways = {
      {{"--data-dir", data}, ""},
      {{}, data},
      {{"--data-dir", data}, "/"},  // the option is the choice
  };
  for (const auto& [arguments, environment] : ways) {
    SessionOptions options;
    options.data_files = std::vector<std::string>{};
    options.arguments = arguments;
    if (!environment.empty()) options.environment = {{"VELTHORIX_DATA", environment}};
    PtySession s(options);
    EXPECT_TRUE(PassIntro(s)) << (arguments.empty() ? environment : arguments[1]);
    EXPECT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  }
}

// With the data elsewhere, the DOS shell still starts in the directory the
// program was started in, and the help still opens after it.
TEST(DataDirectory, DosShellStartsInTheStartDirectory) {
  const fs::path stand_in = fs::temp_directory_path() / ("vx-stand-in-" + std::to_string(getpid()));
  std::ofstream(stand_in) << "#!/bin/sh\necho \"shell in $(pwd)\"\nread line\nexit 0\n";
  fs::permissions(stand_in, fs::perms::owner_all);
  SessionOptions options;
  options.data_files = std::vector<std::string>{};
  options.arguments = {"--data-dir", fs::path(ProgramPath()).parent_path().string()};
  options.environment = {{"SHELL", stand_in.string()}};
  PtySession s(options);
  ASSERT_TRUE(PassIntro(s));
  s.Send("13");
  EXPECT_TRUE(ShowsRows(s, 1, {"Type EXIT to return to Velthorix", "shell in " + s.directory()}));
  s.Send("EXIT\r\x1b");
  ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  s.Send("43");
  EXPECT_TRUE(ShowsText(s, "The help index"));
  fs::remove(stand_in);
}

// NO_COLOR set and not empty draws the screen as on a terminal without
// colours: the bars and boxes in reverse video, no colour anywhere.
TEST(NoColor, SetAndNotEmptyDrawsInReverseVideoOnly) {
  for (const char* value : {"1", ""}) {
    SessionOptions options;
    options.environment = {{"NO_COLOR", value}};
    PtySession s(options);
    ASSERT_TRUE(PassIntro(s));
    ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
    EXPECT_TRUE(ShowsColours(s, 1, {"R", "."})) << "NO_COLOR=" << value;
    EXPECT_TRUE(ShowsColours(s, 25, {"R"})) << "NO_COLOR=" << value;
    bool any_colour = false, any_reverse = false;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const ScreenCell cell = s.CellAt(row, column);
        any_colour = any_colour || cell.foreground != -1 || cell.background != -1;
        any_reverse = any_reverse || cell.reverse;
      }
    }
    const bool monochrome = *value != '\0';
    EXPECT_EQ(any_colour, !monochrome) << "NO_COLOR=" << value;
    EXPECT_EQ(any_reverse, monochrome) << "NO_COLOR=" << value;
  }
}

}  // namespace
}  // namespace vx::e2e
