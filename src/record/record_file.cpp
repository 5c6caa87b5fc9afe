#include "record/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace vx::record {

namespace {

[[noreturn]] void Unreadable(const std::string& path, int error) {
  throw RecordFileUnreadable(path + ": " + std::strerror(error));
}

class LineHandler {
 public:
  LineHandler(const std::string& path, const std::function<void(SessionRecord&&)>& on_session,
              const std::function<void(const std::string&)>& on_problem, const RecordCheck& check)
      : path_(path), on_session_(on_session), on_problem_(on_problem), check_(check) {}

  // Bytes of the current line; past the cap they are dropped.
  void Add(const char* bytes, std::size_t n) {
    if (too_long_) return;
    if (line_.size() + n > kMaxRecordLine) {
      too_long_ = true;
      std::string().swap(line_);
      return;
    }
    line_.append(bytes, n);
  }

  void End() {
    ++number_;
    if (too_long_) {
      Problem("longer than " + std::to_string(kMaxRecordLine >> 10) +
              " KiB, so not a session record; skipped");
    } else if (line_.find_first_not_of(" \t\r") != std::string::npos) {
      try {
        SessionRecord r = FromJsonLine(line_);
        if (check_) {
          if (const std::string wrong = check_(r); !wrong.empty()) throw BadRecord(wrong);
        }
        on_session_(std::move(r));
      } catch (const BadRecord& e) {
        Problem(std::string("not a session record (") + e.what() + ")");
      } catch (const std::bad_alloc&) {
        Problem("too large to read into memory; skipped");
      }
    }
    line_.clear();
    too_long_ = false;
  }

  bool Pending() const { return too_long_ || !line_.empty(); }

 private:
  void Problem(const std::string& what) {
    on_problem_(path_ + ":" + std::to_string(number_) + ": " + what);
  }

  const std::string& path_;
  const std::function<void(SessionRecord&&)>& on_session_;
  const std::function<void(const std::string&)>& on_problem_;
  const RecordCheck& check_;
  std::string line_;
  bool too_long_ = false;
  int number_ = 0;
};

}  // namespace

void ReadRecords(const std::string& path, const std::function<void(SessionRecord&&)>& on_session,
                 const std::function<void(const std::string&)>& on_problem,
                 const RecordCheck& check) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Unreadable(path, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  LineHandler lines(path, on_session, on_problem, check);
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Unreadable(path, errno);
    if (n == 0) break;
    const char* p = buffer;
    const char* end = buffer + n;
    while (p < end) {
      const char* nl =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      lines.Add(p, static_cast<std::size_t>((nl ? nl : end) - p));
      if (!nl) break;
      lines.End();
      p = nl + 1;
    }
  }
  if (lines.Pending()) lines.End();
}

RecordFile ReadRecordFile(const std::string& path) {
  RecordFile out;
  ReadRecords(
      path, [&](SessionRecord&& r) { out.sessions.push_back(std::move(r)); },
      [&](const std::string& p) { out.problems.push_back(p); });
  return out;
}

}  // namespace vx::record
