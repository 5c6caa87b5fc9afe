#include "os/data_dir.h"

#include <gtest/gtest.h>

#include "os/device_error.h"
#include "support/temp_dir.h"

namespace vx::os {
namespace {

void WriteDataFiles(const test::TempDir& dir, const std::vector<std::string>& names) {
  for (const auto& name : names) dir.Write(name, "x\n");
}

const std::vector<std::string> kAll = {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT", "VX100D.HLP"};

TEST(DataDirCandidates, ComeInOrderWithRelativeOnesTakenFromTheStartDirectory) {
  const auto c =
      DataDirCandidates({std::nullopt, "/opt/vx/", "/usr/bin/../share/velthorix"}, "/home/op");
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].directory, "/opt/vx/");
  EXPECT_EQ(c[0].source, "VELTHORIX_DATA");
  EXPECT_TRUE(c[0].explicit_choice);
  EXPECT_EQ(c[1].directory, "/home/op");
  EXPECT_EQ(c[1].source, "current directory");
  EXPECT_FALSE(c[1].explicit_choice);
  EXPECT_EQ(c[2].directory, "/usr/share/velthorix");
  EXPECT_EQ(c[2].source, "installed");
  // The option is the choice: the variable is not searched beside it.
  const auto o = DataDirCandidates({"data", "/opt/vx/", std::nullopt}, "/home/op");
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].directory, "/home/op/data");
  EXPECT_EQ(o[0].source, "--data-dir");
  EXPECT_TRUE(o[0].explicit_choice);
  // Sources that are not there are not searched.
  EXPECT_EQ(DataDirCandidates({}, "/").size(), 1u);
}

TEST(MissingDataFiles, NamesWhatADirectoryLacks) {
  test::TempDir dir;
  EXPECT_EQ(MissingDataFiles(dir.path()), kAll);
  WriteDataFiles(dir, {"HW.TBL", "M.DAT"});
  EXPECT_EQ(MissingDataFiles(dir.path()),
            (std::vector<std::string>{"Q.DAT", "A.DAT", "VX100D.HLP"}));
  // Any VX*.* file stands for the help file (its absence is reported when
  // it is opened), but a directory of that name is not a knowledge file.
  WriteDataFiles(dir, {"Q.DAT", "VX.TXT"});
  std::filesystem::create_directory(dir / "A.DAT");
  EXPECT_EQ(MissingDataFiles(dir.path()), std::vector<std::string>{"A.DAT"});
  EXPECT_EQ(MissingDataFiles(dir / "nowhere"), kAll);
}

TEST(FindDataDir, TakesTheFirstCompleteDirectoryOrNamesEveryOneSearched) {
  test::TempDir partial, complete, later;
  WriteDataFiles(partial, {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT"});
  WriteDataFiles(complete, kAll);
  WriteDataFiles(later, kAll);
  EXPECT_EQ(FindDataDir({{partial.path(), "a"}, {complete.path(), "b"}, {later.path(), "c"}}),
            complete.path());
  try {
    FindDataDir({{partial.path(), "current directory"}, {partial / "gone", "installed"}});
    FAIL() << "found a data directory where there is none";
  } catch (const DeviceError& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
    EXPECT_EQ(std::string(e.what()), "data files not found; searched:\n  " + partial.path() +
                                         " (current directory): missing VX100D.HLP\n  " +
                                         partial.path() + "/gone (installed): no such directory");
  }
}

// A directory chosen on purpose is strict: it must hold all five files,
// or the program says what it lacks, never falling through to another
// place (which could hold an older edition).
TEST(FindDataDir, AChosenDirectoryMustHoldEveryFile) {
  test::TempDir partial, complete;
  WriteDataFiles(partial, {"HW.TBL", "Q.DAT", "A.DAT", "VX100D.HLP"});
  WriteDataFiles(complete, kAll);
  for (const char* source : {"--data-dir", "VELTHORIX_DATA"}) {
    try {
      FindDataDir({{partial.path(), source, true}, {complete.path(), "current directory", false}});
      FAIL() << source << ": fell through to another directory";
    } catch (const DeviceError& e) {
      EXPECT_EQ(e.number(), err::FileNotFound);
      EXPECT_EQ(std::string(e.what()),
                "data files not found in " + partial.path() + " (" + source + "): missing M.DAT");
    }
  }
}

TEST(DataFilePath, IsTheBareNameWithoutADataDirectory) {
  EXPECT_EQ(DataFilePath("", "Q.DAT"), "Q.DAT");
  EXPECT_EQ(DataFilePath("/usr/share/velthorix", "Q.DAT"), "/usr/share/velthorix/Q.DAT");
}

}  // namespace
}  // namespace vx::os
