#include "platform/data_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device_error.h"

namespace vx::platform {

namespace {

[[noreturn]] void Refuse(int fd, int number, const std::string& name, const char* message) {
  ::close(fd);
  throw DeviceError(number, name, {}, message);
}

}  // namespace

void ThrowDataFileTooLarge(const std::string& name) {
  throw DeviceError(err::DeviceIO, name, {}, "File larger than 1 MiB");
}

int OpenDataFile(const std::string& name) {
  if (name.empty()) throw DeviceError(err::BadFileName, name);
  // O_NONBLOCK: opening a FIFO with no writer, or a device, must not wait.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw DeviceError(ErrorNumberFromErrno(errno), name);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int e = errno;
    ::close(fd);
    throw DeviceError(ErrorNumberFromErrno(e), name);
  }
  if (S_ISDIR(info.st_mode)) Refuse(fd, err::PathAccess, name, "Path/file access error");
  if (!S_ISREG(info.st_mode)) Refuse(fd, err::PathAccess, name, "Not a regular file");
  if (static_cast<std::size_t>(info.st_size) > kDataFileLimit) {
    ::close(fd);
    ThrowDataFileTooLarge(name);
  }
  // A regular file never blocks; reads go back to the plain kind.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int e = errno;
    ::close(fd);
    throw DeviceError(ErrorNumberFromErrno(e), name);
  }
  return fd;
}

}  // namespace vx::platform
