// The Debian package as a user gets it: built by cpack from this build
// tree, unpacked into a temporary root, and run from there. The program
// finds its data in the root's share directory from any directory, its
// manual page reads, and the package asks for what it needs.
#include <gtest/gtest.h>

#include <filesystem>

#include "intro.h"
#include "knowledge/knowledge_edition.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"
#include "shell_command.h"
#include "velthorix_version.h"

namespace vx::e2e {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

struct TempRoot {
  std::string path;
  TempRoot() {
    std::string pattern = (fs::temp_directory_path() / "vx-package-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempRoot() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

TEST(Package, InstallsUnderAnyRootAndRunsFromAnyDirectory) {
  TempRoot work;
  const CommandOutput built =
      RunCommand("'" VX_CPACK "' -G DEB --config '" VX_CPACK_CONFIG "' -B '" + work.path + "'");
  ASSERT_EQ(built.status, 0) << built.text;
  const std::string arch = Trimmed(RunCommand("dpkg --print-architecture").text);
  const std::string deb = work.path + "/velthorix_" VX_VERSION "_" + arch + ".deb";
  ASSERT_TRUE(fs::exists(deb)) << built.text;

  // Libraries found by shlibdeps; the spooler's client only recommended.
  const std::string depends = RunCommand("dpkg-deb -f '" + deb + "' Depends").text;
  EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;
  EXPECT_NE(depends.find("libncursesw6"), std::string::npos) << depends;
  EXPECT_EQ(depends.find("cups"), std::string::npos) << depends;
  EXPECT_EQ(Trimmed(RunCommand("dpkg-deb -f '" + deb + "' Recommends").text), "cups-client");

  const std::string root = work.path + "/root";
  ASSERT_EQ(RunCommand("dpkg-deb -x '" + deb + "' '" + root + "'").status, 0);
  for (const char* file :
       {"bin/velthorix", "bin/vxknow", "share/velthorix/HW.TBL", "share/velthorix/Q.DAT",
        "share/velthorix/A.DAT", "share/velthorix/M.DAT", "share/velthorix/VX100D.HLP",
        "share/doc/velthorix/copyright", "share/doc/velthorix/changelog.gz",
        "share/doc/velthorix/README.Debian"}) {
    EXPECT_TRUE(fs::is_regular_file(root + "/usr/" + file)) << file;
  }

  // --version from the root, started in an empty directory.
  SessionOptions installed;
  installed.program = root + "/usr/bin/velthorix";
  installed.data_files = std::vector<std::string>{};
  installed.arguments = {"--version"};
  const PlainRun version = RunWithoutTerminal(installed);
  const std::string build_dir = fs::path(ProgramPath()).parent_path().string();
  EXPECT_EQ(version.out, "velthorix " VX_VERSION "\nknowledge edition " +
                             knowledge::KnowledgeEdition(build_dir) + "\n")
      << version.err;

  for (const char* page : {"velthorix.1.gz", "vxknow.1.gz"}) {
    const CommandOutput man = RunCommand(std::string("MANWIDTH=80 man -l '") + root +
                                         "/usr/share/man/man1/" + page + "'");
    EXPECT_EQ(man.status, 0) << man.text;
    EXPECT_NE(man.text.find("EXIT STATUS"), std::string::npos) << man.text;
    // The version and date come from the build, not from the page's source.
    EXPECT_NE(man.text.find(VX_RELEASE_DATE), std::string::npos) << man.text;
    EXPECT_NE(man.text.find("velthorix " VX_VERSION), std::string::npos) << man.text;
  }

  // The installed program, from an unrelated directory, reaches the TOP menu.
  installed.arguments.clear();
  PtySession s(installed);
  ASSERT_TRUE(PassIntro(s));
  EXPECT_TRUE(ShowsRows(s, 5, screens::TopMenu()));
}

}  // namespace
}  // namespace vx::e2e
