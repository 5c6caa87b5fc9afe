#include "os/data_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "os/device_error.h"

namespace vx::os {

namespace {

[[noreturn]] void Refuse(int number, const std::string& name, const char* message) {
  throw DeviceError(number, name, {}, message);
}

}  // namespace

void ThrowDataFileTooLarge(const std::string& name) {
  throw DeviceError(err::DeviceIO, name, {}, "File larger than 1 MiB");
}

std::string ReadDataFile(const std::string& name) {
  const UniqueFd fd = OpenDataFile(name);
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DeviceError(ErrorNumberFromErrno(errno), name);
    if (n == 0) return bytes;
    // The size was checked on opening; a file that grows past it since
    // is refused all the same.
    if (bytes.size() + static_cast<std::size_t>(n) > kDataFileLimit) ThrowDataFileTooLarge(name);
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

UniqueFd OpenDataFile(const std::string& name) {
  if (name.empty()) throw DeviceError(err::BadFileName, name);
  // O_NONBLOCK: opening a FIFO with no writer, or a device, must not wait.
  UniqueFd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) throw DeviceError(ErrorNumberFromErrno(errno), name);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw DeviceError(ErrorNumberFromErrno(errno), name);
  if (S_ISDIR(info.st_mode)) Refuse(err::PathAccess, name, "Path/file access error");
  if (!S_ISREG(info.st_mode)) Refuse(err::PathAccess, name, "Not a regular file");
  if (static_cast<std::size_t>(info.st_size) > kDataFileLimit) ThrowDataFileTooLarge(name);
  // A regular file never blocks; reads go back to the plain kind.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    throw DeviceError(ErrorNumberFromErrno(errno), name);
  }
  return fd;
}

}  // namespace vx::os
