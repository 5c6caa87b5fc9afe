#include "record/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace vx::record {

namespace {

[[noreturn]] void ThrowUnreadable(const std::string& path) {
  throw std::runtime_error(path + ": " + std::strerror(errno));
}

std::string ReadWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowUnreadable(path);
  std::string bytes;
  char block[8192];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      ThrowUnreadable(path);
    }
    if (n == 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace

RecordFile ReadRecordFile(const std::string& path) {
  const std::string bytes = ReadWhole(path);
  RecordFile out;
  std::string_view rest = bytes;
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find('\n');
    const std::string line(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      out.sessions.push_back(FromJsonLine(line));
    } catch (const BadRecord& e) {
      out.problems.push_back(path + ":" + std::to_string(number) + ": not a session record (" +
                             e.what() + ")");
    }
  }
  return out;
}

}  // namespace vx::record
