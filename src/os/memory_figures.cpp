#include "os/memory_figures.h"

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vx::os {

namespace {

constexpr std::int64_t kUnbounded = std::numeric_limits<std::int64_t>::max();

// A small file of /proc or /sys, whole; empty when it cannot be read.
std::string ReadSmallFile(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char block[4096];
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

// The lines of a text, one at a time: false when there are no more.
bool NextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const std::size_t end = rest.find('\n');
  line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return true;
}

std::optional<std::int64_t> ParseNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end == text.data()) return std::nullopt;
  return value;
}

// A "Key:   1234 kB" line of a /proc file such as meminfo or status, in bytes.
std::optional<std::int64_t> ReadKilobyteField(const char* path, std::string_view key) {
  const std::string text = ReadSmallFile(path);
  std::string_view lines = text, line;
  while (NextLine(lines, line)) {
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
      std::string_view rest = line;
      rest.remove_prefix(key.size() + 1);
      rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
      if (auto kb = ParseNumber(rest)) return *kb * 1024;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The first word of a one-line file, when it is a number ("max" is not).
std::optional<std::int64_t> ReadNumberFile(const std::string& path) {
  const std::string text = ReadSmallFile(path);
  constexpr std::string_view kBlanks = " \t\n";
  std::string_view word = text;
  word.remove_prefix(std::min(word.find_first_not_of(kBlanks), word.size()));
  word = word.substr(0, word.find_first_of(kBlanks));
  if (word.empty()) return std::nullopt;
  return ParseNumber(word);
}

std::int64_t Headroom(std::int64_t limit, std::int64_t used) {
  return limit > used ? limit - used : 0;
}

// How far a soft resource limit lets a usage figure grow.
std::int64_t LimitHeadroom(int resource, const char* status_key) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnbounded;
  const auto used = ReadKilobyteField("/proc/self/status", status_key);
  const auto cap =
      static_cast<std::int64_t>(std::min<rlim_t>(limit.rlim_cur, static_cast<rlim_t>(kUnbounded)));
  return Headroom(cap, used.value_or(0));
}

// The tightest memory limit of the process's control group and the groups
// above it (version 2 and version 1 layouts).
std::int64_t ControlGroupHeadroom() {
  const std::string text = ReadSmallFile("/proc/self/cgroup");
  std::string_view lines = text, line_view;
  std::int64_t room = kUnbounded;
  while (NextLine(lines, line_view)) {
    const std::string line(line_view);
    const auto first = line.find(':');
    const auto second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    std::string root, limit_file, usage_file;
    if (controllers.empty()) {
      root = "/sys/fs/cgroup";
      limit_file = "/memory.max";
      usage_file = "/memory.current";
    } else if (("," + controllers + ",").find(",memory,") != std::string::npos) {
      root = "/sys/fs/cgroup/memory";
      limit_file = "/memory.limit_in_bytes";
      usage_file = "/memory.usage_in_bytes";
    } else {
      continue;
    }
    std::string group = line.substr(second + 1);
    for (;;) {
      const std::string dir = root + (group == "/" ? "" : group);
      const auto limit = ReadNumberFile(dir + limit_file);
      const auto usage = ReadNumberFile(dir + usage_file);
      if (limit && usage) room = std::min(room, Headroom(*limit, *usage));
      if (group.empty() || group == "/") break;
      group.erase(std::max<std::size_t>(group.rfind('/'), 1));
    }
  }
  return room;
}

// Under strict overcommit the kernel refuses what passes the commit limit.
std::int64_t CommitHeadroom() {
  if (ReadNumberFile("/proc/sys/vm/overcommit_memory") != 2) return kUnbounded;
  const auto limit = ReadKilobyteField("/proc/meminfo", "CommitLimit");
  const auto committed = ReadKilobyteField("/proc/meminfo", "Committed_AS");
  return limit && committed ? Headroom(*limit, *committed) : kUnbounded;
}

std::int64_t AvailableMemory() {
  if (auto available = ReadKilobyteField("/proc/meminfo", "MemAvailable")) return *available;
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  return pages > 0 && page_size > 0 ? std::int64_t{pages} * page_size : 0;
}

// What the process may still obtain from the system.
std::int64_t ObtainableBytes() {
  return std::min({AvailableMemory(), LimitHeadroom(RLIMIT_AS, "VmSize"),
                   LimitHeadroom(RLIMIT_DATA, "VmData"), ControlGroupHeadroom(), CommitHeadroom()});
}

}  // namespace

std::int64_t FreeHeapBytes() {
  const auto held_free = static_cast<std::int64_t>(mallinfo2().fordblks);
  const std::int64_t obtainable = ObtainableBytes();
  return obtainable > kUnbounded - held_free ? kUnbounded : obtainable + held_free;
}

std::int64_t LargestFreeBlockBytes() {
  // Large requests are mapped afresh, so the largest block that would
  // succeed is what the system still grants.
  return ObtainableBytes();
}

__attribute__((noinline)) std::int64_t UnusedStackBytes() {
  // For the main thread the C library works the stack's lowest address
  // out from the stack limit and the mapping beneath the stack.
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* lowest = nullptr;
  std::size_t size = 0;
  const int rc = pthread_attr_getstack(&attributes, &lowest, &size);
  pthread_attr_destroy(&attributes);
  if (rc != 0) return 0;
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  const auto floor = reinterpret_cast<std::uintptr_t>(lowest);
  return here > floor ? static_cast<std::int64_t>(here - floor) : 0;
}

}  // namespace vx::os
