// Data files that are no data files, or whose bytes are hostile: start-up
// refuses them with one clean line on the terminal, never hangs, and no
// byte of theirs reaches the terminal as a control code.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

namespace fs = std::filesystem;
using Prepare = std::function<void(const std::string& dir)>;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Prepare Fifo(const char* name) {
  return [=](const std::string& dir) {
    fs::remove(dir + "/" + name);
    ASSERT_EQ(mkfifo((dir + "/" + name).c_str(), 0600), 0);
  };
}

Prepare DevZero(const char* name) {
  return [=](const std::string& dir) {
    fs::remove(dir + "/" + name);
    fs::create_symlink("/dev/zero", dir + "/" + name);
  };
}

Prepare TwoMiB(const char* name) {
  return [=](const std::string& dir) {
    WriteFile(dir + "/" + name, ReadFile(dir + "/" + name) + std::string(2 << 20, 'x'));
  };
}

// Line `n` (from 1) of the file replaced by `text`.
Prepare Line(const char* name, int n, std::string text) {
  return [=](const std::string& dir) {
    const std::string bytes = ReadFile(dir + "/" + name);
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find("\r\n", start);
    WriteFile(dir + "/" + name, bytes.substr(0, start) + text + bytes.substr(end));
  };
}

Prepare LineFeedsOnly(const char* name) {
  return [=](const std::string& dir) {
    const std::string path = dir + "/" + name;
    WriteFile(path, std::regex_replace(ReadFile(path), std::regex("\r\n"), "\n"));
  };
}

struct BadStart {
  const char* name;
  Prepare prepare;
  std::string report;
  int status = 2;
  std::string term = "xterm-256color";
};

class BadDataFile : public ::testing::TestWithParam<BadStart> {};

// The whole output is the report and its line end: nothing else, no
// control byte from the file, and the terminal never taken.
TEST_P(BadDataFile, EndsStartUpWithOneCleanLine) {
  const auto& c = GetParam();
  SessionOptions options;
  options.prepare = c.prepare;
  options.term = c.term;
  PtySession s(options);
  EXPECT_TRUE(EndsWith(s, Exited(c.status)));
  // "@/" in the report stands for the directory the program started in.
  EXPECT_EQ(
      s.output(),
      "velthorix: " + std::regex_replace(c.report, std::regex("@/"), s.directory() + "/") + "\r\n");
  EXPECT_FALSE(s.alternate_screen_used());
  EXPECT_TRUE(s.in_shell_mode());
}

const std::string kHelpMismatch =
    "Help file does not match the program: @/VX100D.HLP (topic 0; the file must keep its "
    "CR LF line ends and its content as built)";

INSTANTIATE_TEST_SUITE_P(
    Files, BadDataFile,
    ::testing::Values(BadStart{"HwTblFifo", Fifo("HW.TBL"), "Not a regular file: @/HW.TBL"},
                      BadStart{"HelpFifo", Fifo("VX100D.HLP"), "Not a regular file: @/VX100D.HLP"},
                      BadStart{"HwTblDevZero", DevZero("HW.TBL"), "Not a regular file: @/HW.TBL"},
                      BadStart{"QdatTwoMiB", TwoMiB("Q.DAT"), "File larger than 1 MiB: @/Q.DAT"},
                      BadStart{"MdatEscC",
                               Line("M.DAT", 94,
                                    "0\x1b"
                                    "c062063"),
                               "Bad node field \"0\\x1Bc\": M.DAT (line 94)"},
                      BadStart{"MdatNul", Line("M.DAT", 94, std::string("0\0A062063", 9)),
                               "Bad node field \"0\\x00A\": M.DAT (line 94)"},
                      BadStart{"MdatBellAndC1",
                               Line("M.DAT", 94,
                                    "\x07\x9b"
                                    "1062063"),
                               "Bad node field \"\\x07\\x9B1\": M.DAT (line 94)"},
                      BadStart{
                          "HwTblGarbage", Line("HW.TBL", 1, "\x8f\x01\xfe\x1b[2J,nan"),
                          "Field \"\\x8F\\x01\\xFE\\x1B[2J\" is not a number: @/HW.TBL (line 1)"},
                      BadStart{"HwTblNan", Line("HW.TBL", 3, "nan,1,2"),
                               "Field \"nan\" is not a number: @/HW.TBL (line 3)"},
                      BadStart{"HelpLineFeedsOnly", LineFeedsOnly("VX100D.HLP"), kHelpMismatch},
                      BadStart{"TermWithEscape", nullptr,
                               "cannot use the terminal of type \\x1B]0;x\\x07\\x1Bc", 1,
                               "\x1b]0;x\x07\x1b"
                               "c"}),
    [](const auto& info) { return std::string(info.param.name); });

// The help file turned into a FIFO while the program runs: opening help
// refuses it at once, through the error trap, and the TOP menu is back.
TEST(DataFilesMidRun, HelpFileTurnedIntoAFifoIsAnError) {
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
  const std::string help = s.directory() + "/VX100D.HLP";
  fs::remove(help);
  ASSERT_EQ(mkfifo(help.c_str(), 0600), 0);
  s.Send("41");  // HELP, Using Help
  EXPECT_TRUE(ShowsText(s, "ERROR"));
  EXPECT_TRUE(ShowsText(s, "Path/file access error"));
  s.Send(" ");
  EXPECT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
}

}  // namespace
}  // namespace vx::e2e
