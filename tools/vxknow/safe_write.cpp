#include "vxknow/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "os/descriptor_write.h"

namespace vx::tools {

namespace {

// Writes `bytes` to a new temporary file beside `target`; returns its
// name, or "" with `error` set.
std::string WriteTemporary(const std::string& target, const std::string& bytes, int& error) {
  std::string name = target + ".tmp-XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return {};
  }
  errno = 0;
  error = os::WriteFully(fd, bytes) ? 0 : errno != 0 ? errno : ENOSPC;
  if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(name.c_str());
    return {};
  }
  return name;
}

}  // namespace

bool WriteFilesSafely(const std::string& dir,
                      const std::vector<std::pair<std::string, const std::string*>>& files,
                      Diagnostics& diags) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> written;  // temporary, target
  const auto remove_written = [&] {
    for (const auto& [temporary, target] : written) ::unlink(temporary.c_str());
  };
  for (const auto& [name, bytes] : files) {
    const std::string target = (fs::path(dir) / name).string();
    int error = 0;
    const std::string temporary = WriteTemporary(target, *bytes, error);
    if (temporary.empty()) {
      diags.Error(target, 0,
                  std::string("cannot write the file: ") + std::strerror(error) +
                      "; the files there are left as they were");
      remove_written();
      return false;
    }
    written.emplace_back(temporary, target);
  }
  for (const auto& [temporary, target] : written) {
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
      diags.Error(target, 0, std::string("cannot put the file in place: ") + std::strerror(errno));
      remove_written();
      return false;
    }
  }
  // The new names are durable once the directory is.
  const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
  return true;
}

}  // namespace vx::tools
