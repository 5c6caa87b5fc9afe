// The durable append of a record: an owner-only file, opened for
// appending so that nothing before is lost, and the error number of what
// failed; the date of a record in local time with its offset.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

#include "os/device_error.h"
#include "os/record_append.h"
#include "os/system.h"
#include "support/temp_dir.h"

namespace vx::test {
namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

unsigned Mode(const std::string& path) {
  struct stat st{};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(RecordAppend, CreatesTheFileForItsOwnerOnlyAndAppendsToWhatIsThere) {
  TempDir dir;
  const mode_t old_umask = umask(0);  // a permissive umask does not widen the mode
  os::AppendRecord(dir / "new.jsonl", "{\"a\":1}\n");
  umask(old_umask);
  os::AppendRecord(dir / "new.jsonl", "{\"b\":2}\n");
  EXPECT_EQ(Contents(dir / "new.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
  EXPECT_EQ(Mode(dir / "new.jsonl"), 0600u);

  dir.Write("kept.jsonl", "{\"old\":0}\n");
  os::AppendRecord(dir / "kept.jsonl", "{\"new\":1}\n");
  EXPECT_EQ(Contents(dir / "kept.jsonl"), "{\"old\":0}\n{\"new\":1}\n");
}

TEST(RecordAppend, AFailureCarriesTheErrorNumberOfItsCause) {
  TempDir dir;
  const struct {
    std::string path;
    int number;
  } cases[] = {
      {"/dev/full", os::err::DiskFull},
      {dir.path(), os::err::PathAccess},  // a directory
      {dir / "no-such-dir/records.jsonl", os::err::FileNotFound},
  };
  for (const auto& c : cases) {
    try {
      os::AppendRecord(c.path, "{}\n");
      ADD_FAILURE() << c.path << " was written";
    } catch (const os::DeviceError& e) {
      EXPECT_EQ(e.number(), c.number) << c.path;
    }
  }
}

TEST(RecordAppend, LocalTimeCarriesItsOffsetFromUtc) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  const struct {
    const char* zone;
    const char* offset;
  } cases[] = {{"UTC0", "+00:00"}, {"EST5", "-05:00"}, {"IST-5:30", "+05:30"}};
  for (const auto& c : cases) {
    setenv("TZ", c.zone, 1);
    tzset();
    const std::string now = os::PosixSystem().DateTime();
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)"))) << now;
    EXPECT_EQ(now.substr(19), c.offset) << c.zone;
  }
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace vx::test
