#include "os/record_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "os/device_error.h"

namespace vx::os {

namespace {

[[noreturn]] void Fail(int errno_value, const std::string& path) {
  throw DeviceError(ErrorNumberFromErrno(errno_value), path);
}

[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
  throw DeviceError(err::PathAccess, path, why, "record file refused");
}

int OpenRetrying(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A new file's name is only durable once its directory is.
void SyncDirectoryOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const char* dir = parent.empty() ? "." : parent.c_str();
  UniqueFd fd(::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 || (::fsync(fd.get()) != 0 && errno != EINVAL)) Fail(errno, dir);
}

}  // namespace

std::shared_ptr<RecordAppender> RecordAppender::Open(const std::string& path) {
  // O_NOFOLLOW: a link is never followed, not even a dangling one whose
  // target would be created. O_NONBLOCK: a FIFO never holds start-up.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  bool created = true;
  int raw = OpenRetrying(path, kFlags | O_CREAT | O_EXCL);
  if (raw < 0 && errno == EEXIST) {
    created = false;
    raw = OpenRetrying(path, kFlags);
  }
  if (raw < 0) {
    if (errno == ELOOP) Refuse(path, "it is a symbolic link; name the file itself");
    if (errno == ENXIO) Refuse(path, "it is a FIFO or a device, not a regular file");
    if (errno == EISDIR) Refuse(path, "it is a directory");
    Fail(errno, path);
  }
  UniqueFd fd(raw);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) Fail(errno, path);
  if (!S_ISREG(st.st_mode)) Refuse(path, "it is not a regular file");
  if (st.st_uid != ::geteuid()) Refuse(path, "it belongs to another user");
  if (st.st_nlink != 1)
    Refuse(path, "it has another hard link; keep records in a file of their own");
  if ((st.st_mode & 077) != 0) {
    Refuse(path, "group or others may use it; make it private with chmod 600");
  }
  // Writes to a regular file never block; they go back to the plain kind.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) Fail(errno, path);
  if (created) SyncDirectoryOf(path);
  return std::make_shared<RecordAppender>(path, std::move(fd));
}

void RecordAppender::Append(std::string_view bytes) {
  struct stat before {};
  const bool have_length = ::fstat(fd_.get(), &before) == 0;
  ssize_t n;
  do {
    n = ::write(fd_.get(), bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  int error = n < 0 ? errno : 0;
  // A write cut short has filled the disk (or the file size limit).
  if (error == 0 && static_cast<std::size_t>(n) != bytes.size()) error = ENOSPC;
  if (error == EFBIG) error = ENOSPC;
  // EINVAL: a special file (only a test's /dev/full) that cannot be synced.
  if (error == 0 && ::fsync(fd_.get()) != 0 && errno != EINVAL) error = errno;
  if (error != 0) {
    // What did reach the file is taken back, so the next record does not
    // follow a fragment. Nothing more can be done if this fails too.
    if (have_length && S_ISREG(before.st_mode) && ::ftruncate(fd_.get(), before.st_size) == 0) {
      ::fsync(fd_.get());
    }
    Fail(error, path_);
  }
}

}  // namespace vx::os
