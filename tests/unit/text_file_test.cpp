// The data and help file readers: fields, whole lines, moves to a byte
// position, and the error each failure carries.
#include "os/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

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
      {"   12,  34  \r\n", {"12", "34  "}},             // leading blanks only are skipped
      {"\"a, b\",c\r\n", {"a, b", "c"}},                // quotes may hold commas
      {"\"Title\" junk,next", {"Title", "next"}},       // after the closing quote: dropped
      {"\"open quote\r\nnext\r\n", {"open quote", "next"}},  // a quote ends at the line end
      {"a,,b", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},                   // an empty line is an empty field
      {"x\ry,z", {"x\ry", "z"}},                        // a lone CR is no line end
      {"\x80\xFE,\xB0", {"\x80\xFE", "\xB0"}},          // code page 437 bytes untouched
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
