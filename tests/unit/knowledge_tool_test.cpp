// vxknow as a tool that survives its input and its surroundings: a build
// that fails leaves the previous edition whole and says why, a link in the
// output is replaced and not followed, --help and --version answer on
// standard output, and compiled data given to `check` is recognised.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"
#include "vxknow/compiler.h"
#include "vxknow/diagnostics.h"

namespace vx::tools {
namespace {

using test::TempDir;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const char* const kNames[] = {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT"};

DataFiles NewEdition() {
  return {std::string(300, 'h'),
          std::string(300, 'q'),
          std::string(300, 'a'),
          std::string(300, 'm'),
          {}};
}

// A file size limit makes the third file's write fail, as a full disk
// would: none of the four is replaced, no temporary file stays, and the
// message gives the system's reason.
TEST(KnowledgeBuild, AFailedWriteLeavesThePreviousEditionWhole) {
  TempDir out;
  for (const char* name : kNames) out.Write(name, std::string("old ") + name);
  const std::string report = out / "report";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    Diagnostics diags;
    const bool written = WriteDataFiles(NewEdition(), out.path(), diags);
    std::ofstream(report) << (diags.items().empty() ? "" : Format(diags.items().front()));
    _exit(written ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the build claimed success";
  for (const char* name : kNames) EXPECT_EQ(Contents(out / name), std::string("old ") + name);
  EXPECT_NE(Contents(report).find("HW.TBL: cannot write the file: File too large"),
            std::string::npos)
      << Contents(report);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out.path())) ++files;
  EXPECT_EQ(files, 5) << "a temporary file was left";
}

TEST(KnowledgeBuild, ALinkInTheOutputIsReplacedNotFollowed) {
  TempDir out, elsewhere;
  elsewhere.Write("precious", "kept");
  std::filesystem::create_symlink(elsewhere / "precious", out / "Q.DAT");
  Diagnostics diags;
  ASSERT_TRUE(WriteDataFiles(NewEdition(), out.path(), diags));
  EXPECT_EQ(Contents(elsewhere / "precious"), "kept");
  EXPECT_FALSE(std::filesystem::is_symlink(out / "Q.DAT"));
  EXPECT_EQ(Contents(out / "Q.DAT"), std::string(300, 'q'));
}

using ToolRun = test::CommandRun;
ToolRun Vxknow(const std::string& arguments, bool with_stderr) {
  const std::string command =
      std::string("'") + VX_VXKNOW + "' " + arguments + (with_stderr ? " 2>&1" : " 2>/dev/null");
  return test::RunCommand(command);
}

TEST(KnowledgeTool, HelpAndVersionAnswerOnStandardOutput) {
  const ToolRun help = Vxknow("--help", false);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: vxknow build <knowledge-dir> <out-dir>\n", 0), 0u) << help.out;
  const ToolRun version = Vxknow("--version", false);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vxknow 1.00D\n");
}

// The output of a build given to `check`: one line saying what it is
// looking at, not a cascade of missing sources.
TEST(KnowledgeTool, CheckOnCompiledDataPointsToCheckData) {
  TempDir data;
  for (const char* name : kNames) data.Write(name, "x");
  const ToolRun check = Vxknow("check '" + data.path() + "'", true);
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out, "vxknow: " + data.path() +
                           " holds compiled data files, not knowledge sources; check them with: "
                           "vxknow check-data " +
                           data.path() + "\n");
}

}  // namespace
}  // namespace vx::tools
