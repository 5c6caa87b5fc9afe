#include "os/system.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>

#include "os/command_shell.h"
#include "os/device_error.h"
#include "os/memory_figures.h"

namespace vx::os {

namespace {

bool Match(std::string_view p, std::string_view s) {
  if (p.empty()) return s.empty();
  if (p[0] == '*') {
    for (std::size_t i = 0; i <= s.size(); ++i) {
      if (Match(p.substr(1), s.substr(i))) return true;
    }
    return false;
  }
  if (s.empty()) return false;
  const bool same = p[0] == '?' || std::toupper(static_cast<unsigned char>(p[0])) ==
                                       std::toupper(static_cast<unsigned char>(s[0]));
  return same && Match(p.substr(1), s.substr(1));
}

}  // namespace

bool MatchesFilePattern(std::string_view pattern, std::string_view name) {
  // As on the console's old file system, "*.*" also matches a name
  // without an extension: NAME matches as NAME. with an empty extension.
  if (Match(pattern, name)) return true;
  return name.find('.') == std::string_view::npos && pattern.size() >= 2 &&
         pattern.substr(pattern.size() - 2) == ".*" &&
         Match(pattern.substr(0, pattern.size() - 2), name);
}

int PosixSystem::Year() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// "2026-12-13T02:10:59+01:00".
std::string PosixSystem::DateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  // The offset in ISO 8601's extended form, like the date: +hh:mm.
  const long offset = local.tm_gmtoff;
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  char zone[32];
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return std::string(date) + zone;
}

std::string PosixSystem::CurrentDirectory() {
  std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
  if (!cwd) throw DeviceError(ErrorNumberFromErrno(errno), "current directory");
  return cwd.get();
}

void PosixSystem::ChangeDirectory(const std::string& path) {
  if (chdir(path.c_str()) != 0) {
    const int e = errno;
    throw DeviceError(e == ENOENT ? err::PathNotFound : ErrorNumberFromErrno(e), path);
  }
}

std::int64_t PosixSystem::FreeHeapBytes() { return os::FreeHeapBytes(); }
std::int64_t PosixSystem::LargestFreeBlockBytes() { return os::LargestFreeBlockBytes(); }
std::int64_t PosixSystem::UnusedStackBytes() { return os::UnusedStackBytes(); }
void PosixSystem::RunCommandShell() { RunInteractiveShell(); }

}  // namespace vx::os
