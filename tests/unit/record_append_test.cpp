// The record file: opened once and only when it is safe to hold health
// data (a private regular file of the user's own, never through a link),
// appended to in whole records that a full disk cannot tear; the date of
// a record in local time with its offset.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "os/device_error.h"
#include "os/record_append.h"
#include "os/system.h"
#include "record/record_file.h"
#include "record/session_record.h"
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
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(RecordAppend, CreatesTheFileForItsOwnerOnlyAndAppendsToWhatIsThere) {
  TempDir dir;
  const mode_t old_umask = umask(0);  // a permissive umask does not widen the mode
  auto created = os::RecordAppender::Open(dir / "new.jsonl");
  umask(old_umask);
  created->Append("{\"a\":1}\n");
  created->Append("{\"b\":2}\n");
  EXPECT_EQ(Contents(dir / "new.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
  EXPECT_EQ(Mode(dir / "new.jsonl"), 0600u);

  dir.Write("kept.jsonl", "{\"old\":0}\n");
  chmod((dir / "kept.jsonl").c_str(), 0600);
  os::RecordAppender::Open(dir / "kept.jsonl")->Append("{\"new\":1}\n");
  EXPECT_EQ(Contents(dir / "kept.jsonl"), "{\"old\":0}\n{\"new\":1}\n");
}

// Each of these would send health data somewhere it does not belong, or
// hold start-up; each is refused with the file and the reason.
TEST(RecordAppend, RefusesAnythingButAPrivateRegularFileOfTheUsersOwn) {
  TempDir dir;
  dir.Write("private", "");
  chmod((dir / "private").c_str(), 0600);
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* why;
  } cases[] = {
      {"link",
       [&](const std::string& p) { ASSERT_EQ(symlink((dir / "private").c_str(), p.c_str()), 0); },
       "symbolic link"},
      {"dangling",
       [&](const std::string& p) { ASSERT_EQ(symlink((dir / "target").c_str(), p.c_str()), 0); },
       "symbolic link"},
      {"fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "FIFO"},
      {"shared",
       [&](const std::string& p) {
         dir.Write("shared", "");
         chmod(p.c_str(), 0644);
       },
       "group or others"},
      {"hard",
       [&](const std::string& p) { ASSERT_EQ(link((dir / "private").c_str(), p.c_str()), 0); },
       "hard link"},
      {"dir", [](const std::string& p) { mkdir(p.c_str(), 0700); }, "directory"},
      {"others",
       [&](const std::string& p) {
         dir.Write("others", "");
         chmod(p.c_str(), 0600);
         EXPECT_EQ(chown(p.c_str(), 65534, 65534), 0);
       },
       "another user"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / c.name;
    if (std::string(c.name) == "others" && geteuid() != 0) continue;
    c.make(path);
    try {
      os::RecordAppender::Open(path);
      ADD_FAILURE() << "opened";
    } catch (const os::DeviceError& e) {
      EXPECT_EQ(e.message(), "record file refused");
      EXPECT_EQ(e.where(), path);
      EXPECT_NE(e.detail().find(c.why), std::string::npos) << e.detail();
    }
  }
  // The dangling link's target was not created, nor anything written.
  EXPECT_FALSE(std::filesystem::exists(dir / "target"));
  EXPECT_EQ(std::filesystem::file_size(dir / "private"), 0u);

  // A FIFO with a reader opens without waiting, and is refused all the same.
  const std::string fifo = dir / "read-fifo";
  mkfifo(fifo.c_str(), 0600);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_THROW(os::RecordAppender::Open(fifo), os::DeviceError);
  close(reader);
}

record::SessionRecord Session(const std::string& name) {
  record::SessionRecord r;
  r.date = "2026-12-13T09:00:00+00:00";
  r.subject.name = name;
  r.subject.sex = "female";
  r.cancelled = record::Cancel{"complaint list", 0, {}};
  r.edition = "0123456789ab";
  return r;
}

// A file size limit stands in for a disk that fills in the middle of a
// record: that record is refused and taken back whole, and the records
// before and after it read back, every one.
TEST(RecordAppend, ARecordCutShortByAFullDiskLeavesEveryKeptRecordReadable) {
  TempDir dir;
  const std::string path = dir / "records.jsonl";
  const std::string first = record::ToJsonLine(Session("Ann"));
  const std::string second = record::ToJsonLine(Session("Bob"));
  const std::string big = record::ToJsonLine(Session(std::string(4000, 'x')));
  const std::string last = record::ToJsonLine(Session("Cy"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // the write is cut short instead
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    auto record = os::RecordAppender::Open(path);
    const rlimit full{first.size() + second.size() + big.size() / 2, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    record->Append(first);
    record->Append(second);
    int code = 10;
    try {
      record->Append(big);
    } catch (const os::DeviceError& e) {
      code = e.number() == os::err::DiskFull ? 0 : 11;
    }
    if (std::filesystem::file_size(path) != first.size() + second.size()) code = 12;
    setrlimit(RLIMIT_FSIZE, &limit);  // space again
    record->Append(last);
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "10: the cut record was kept, 11: not as a full disk, "
                                       "12: a fragment remained";
  const record::RecordFile file = record::ReadRecordFile(path);
  EXPECT_TRUE(file.problems.empty()) << file.problems.front();
  ASSERT_EQ(file.sessions.size(), 3u);
  EXPECT_EQ(file.sessions[2].subject.name, "Cy");
}

TEST(RecordAppend, AFailedWriteCarriesTheErrorNumberOfItsCause) {
  os::RecordAppender full("/dev/full", os::UniqueFd(open("/dev/full", O_WRONLY | O_CLOEXEC)));
  try {
    full.Append("{}\n");
    ADD_FAILURE() << "written";
  } catch (const os::DeviceError& e) {
    EXPECT_EQ(e.number(), os::err::DiskFull);
  }
  TempDir dir;
  try {
    os::RecordAppender::Open(dir / "no-such-dir/records.jsonl");
    ADD_FAILURE() << "opened";
  } catch (const os::DeviceError& e) {
    EXPECT_EQ(e.number(), os::err::FileNotFound);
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
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")))
        << now;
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
