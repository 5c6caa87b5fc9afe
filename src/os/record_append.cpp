#include "os/record_append.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "os/device_error.h"

namespace vx::os {

namespace {

[[noreturn]] void Fail(int errno_value, const std::string& path) {
  throw DeviceError(ErrorNumberFromErrno(errno_value), path);
}

}  // namespace

void AppendRecord(const std::string& path, std::string_view bytes) {
  int fd;
  do {
    fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Fail(errno, path);
  ssize_t n;
  do {
    n = write(fd, bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  int error = n < 0 ? errno : 0;
  // A write cut short has filled the disk.
  if (error == 0 && static_cast<std::size_t>(n) != bytes.size()) error = ENOSPC;
  // EINVAL: a special file (a terminal, a pipe) that cannot be synced.
  if (error == 0 && fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) Fail(error, path);
}

}  // namespace vx::os
