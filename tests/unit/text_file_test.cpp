// The data and help file readers: fields, whole lines, moves to a byte
// position, and the error each failure carries.
#include "os/text_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "os/data_file_open.h"
#include "os/device_error.h"
#include "support/temp_dir.h"

namespace vx::os {
namespace {

std::vector<std::string> AllFields(const std::string& bytes, int count) {
  auto f = TextFile::FromBytes("T", bytes);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(f.ReadField());
  return out;
}

struct FieldCase {
  const char* bytes;
  std::vector<std::string> fields;
};

TEST(TextFileFields, SplitAtCommasAndLineEnds) {
  const FieldCase cases[] = {
      {"1,2,3", {"1", "2", "3"}},
      {"1,2\r\n3,4\r\n", {"1", "2", "3", "4"}},
      {"1,2\n3,4\n", {"1", "2", "3", "4"}},
      {"   12,  34  \r\n", {"12", "34  "}},                  // leading blanks only are skipped
      {"\"a, b\",c\r\n", {"a, b", "c"}},                     // quotes may hold commas
      {"\"Title\" junk,next", {"Title", "next"}},            // after the closing quote: dropped
      {"\"open quote\r\nnext\r\n", {"open quote", "next"}},  // a quote ends at the line end
      {"a,,b", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},           // an empty line is an empty field
      {"x\ry,z", {"x\ry", "z"}},                // a lone CR is no line end
      {"\x80\xFE,\xB0", {"\x80\xFE", "\xB0"}},  // code page 437 bytes untouched
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AllFields(c.bytes, static_cast<int>(c.fields.size())), c.fields) << c.bytes;
  }
}

TEST(TextFileFields, HelpTitleAndLinkLinesThenBody) {
  // The help viewer's reading: a title field, a link field, body lines.
  auto f = TextFile::FromBytes("H", "junk\r\n\"Using, help\"\r\n#5\r\n{CHEADING\r\nbody\r\n{*\r\n");
  f.Seek(7);
  EXPECT_EQ(f.ReadField(), "Using, help");
  EXPECT_EQ(f.ReadField(), "#5");
  EXPECT_EQ(f.ReadLine(), "{CHEADING");
  EXPECT_EQ(f.ReadLine(), "body");
  EXPECT_EQ(f.ReadLine(), "{*");
}

TEST(TextFileLines, LineEndsAndTheLastLine) {
  auto f = TextFile::FromBytes("T", "one\r\ntwo\nthree\r\n\r\nlast");
  EXPECT_EQ(f.ReadLine(), "one");
  EXPECT_EQ(f.ReadLine(), "two");
  EXPECT_EQ(f.ReadLine(), "three");
  EXPECT_EQ(f.ReadLine(), "");
  EXPECT_EQ(f.ReadLine(), "last");
  EXPECT_TRUE(f.AtEnd());
}

TEST(TextFileLines, FieldThenRestOfLine) {
  auto f = TextFile::FromBytes("T", "a,b c,d\r\nnext\r\n");
  EXPECT_EQ(f.ReadField(), "a");
  EXPECT_EQ(f.ReadLine(), "b c,d");
  EXPECT_EQ(f.ReadLine(), "next");
}

TEST(TextFileSeek, MovesToAOneBasedBytePosition) {
  auto f = TextFile::FromBytes("T", "abc\r\ndef\r\nghi\r\n");
  f.Seek(6);
  EXPECT_EQ(f.ReadLine(), "def");
  EXPECT_EQ(f.line(), 2);
  f.Seek(1);
  EXPECT_EQ(f.ReadLine(), "abc");
  f.Seek(12);
  EXPECT_EQ(f.ReadLine(), "hi");
  EXPECT_EQ(f.line(), 3);
}

int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DeviceError& e) {
    return e.number();
  }
  return 0;
}

TEST(TextFileErrors, ReadingPastTheEndIs62WithTheLine) {
  auto f = TextFile::FromBytes("Q.DAT", "one\r\ntwo\r\n");
  f.ReadLine();
  f.ReadLine();
  try {
    f.ReadLine();
    FAIL() << "no error";
  } catch (const DeviceError& e) {
    EXPECT_EQ(e.number(), err::InputPastEnd);
    EXPECT_EQ(e.where(), "Q.DAT");
    EXPECT_STREQ(e.what(), "Input past end of file: Q.DAT (line 3)");
  }
  EXPECT_EQ(ErrorOf([&] { f.ReadField(); }), err::InputPastEnd);

  auto blanks = TextFile::FromBytes("T", "1,   ");
  blanks.ReadField();
  EXPECT_EQ(ErrorOf([&] { blanks.ReadField(); }), err::InputPastEnd);

  auto empty = TextFile::FromBytes("T", "");
  EXPECT_EQ(ErrorOf([&] { empty.ReadLine(); }), err::InputPastEnd);
  auto beyond = TextFile::FromBytes("T", "abc");
  beyond.Seek(99);
  EXPECT_EQ(ErrorOf([&] { beyond.ReadField(); }), err::InputPastEnd);
}

TEST(TextFileErrors, PositionBelowOneIs63) {
  auto f = TextFile::FromBytes("T", "abc");
  EXPECT_EQ(ErrorOf([&] { f.Seek(0); }), err::BadRecordNumber);
  EXPECT_EQ(ErrorOf([&] { f.Seek(-5); }), err::BadRecordNumber);
}

TEST(TextFileErrors, OpeningFailures) {
  test::TempDir dir;
  dir.Write("plain", "x");
  std::filesystem::create_directory(dir / "folder");
  EXPECT_EQ(ErrorOf([&] { TextFile::Open(dir / "missing"); }), err::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { TextFile::Open(dir / "plain/inside"); }), err::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { TextFile::Open(dir / "folder"); }), err::PathAccess);
  EXPECT_EQ(ErrorOf([&] { TextFile::Open(""); }), err::BadFileName);
  try {
    TextFile::Open(dir / "missing");
  } catch (const DeviceError& e) {
    EXPECT_EQ(e.where(), dir / "missing");
  }
}

// Only a regular file of at most 1 MiB is read: a FIFO with no writer or
// a device would block or never end, so they are refused at once.
TEST(TextFileErrors, RefusesWhatIsNoDataFile) {
  test::TempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero");
  dir.Write("limit", std::string(kDataFileLimit, 'x'));
  dir.Write("over", std::string(kDataFileLimit + 1, 'x'));
  const struct {
    const char* name;
    int number;
    const char* report;
  } cases[] = {
      {"fifo", err::PathAccess, "Not a regular file"},
      {"zero", err::PathAccess, "Not a regular file"},
      {"over", err::DeviceIO, "File larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    try {
      TextFile::Open(dir / c.name);
      ADD_FAILURE() << c.name << " was opened";
    } catch (const DeviceError& e) {
      EXPECT_EQ(e.number(), c.number) << c.name;
      EXPECT_EQ(e.message(), c.report) << c.name;
      EXPECT_EQ(e.where(), dir / c.name) << c.name;
    }
  }
  EXPECT_EQ(TextFile::Open(dir / "limit").ReadLine().size(), kDataFileLimit);
}

// A file opened by name is read from the position moved to: what lies
// before it is never needed, and the line start is still known.
TEST(TextFileOpen, SeekReadsFromThePosition) {
  test::TempDir dir;
  const std::string head(10000, 'h');
  dir.Write("big", head + "\r\ntitle\r\nnext\r\n");
  auto f = TextFile::Open(dir / "big");
  f.Seek(static_cast<long>(head.size()) + 3);
  EXPECT_TRUE(f.AtLineStart());
  EXPECT_EQ(f.ReadLine(), "title");
  f.Seek(static_cast<long>(head.size()) + 4);
  EXPECT_FALSE(f.AtLineStart());
  EXPECT_EQ(f.ReadLine(), "itle");
  f.Seek(1);
  EXPECT_TRUE(f.AtLineStart());
  EXPECT_EQ(f.ReadLine(), head);
  EXPECT_EQ(f.ReadLine(), "title");
}

TEST(TextFileOpen, ReadsTheFileBytesUntouched) {
  test::TempDir dir;
  std::string bytes;
  for (int c = 0; c < 256; ++c) {
    if (c != '\n' && c != '\r') bytes += static_cast<char>(c);
  }
  dir.Write("all.bin", bytes + "\r\nsecond");
  auto f = TextFile::Open(dir / "all.bin");
  EXPECT_EQ(f.ReadLine(), bytes);
  EXPECT_EQ(f.ReadLine(), "second");
  f.Close();
  EXPECT_TRUE(f.AtEnd());
}

}  // namespace
}  // namespace vx::os
