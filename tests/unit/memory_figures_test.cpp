// The free-memory figures measured on the running process: they follow the
// stack in use and the limits the process is under.
#include <alloca.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "os/memory_figures.h"

namespace vx::os {
namespace {

constexpr std::int64_t KiB = 1024, MiB = 1024 * KiB;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Measures from a frame that lies `bytes` of stack below its caller's.
__attribute__((noinline)) std::int64_t MeasureBelow(std::size_t bytes) {
  volatile char* block = static_cast<volatile char*>(alloca(bytes));
  block[0] = 1;
  block[bytes - 1] = 1;
  const std::int64_t figure = UnusedStackBytes();
  return figure + block[0] - 1;  // keeps the block alive past the call
}

TEST(MemoryFigures, StackFigureFallsByTheStackInUse) {
  const std::int64_t here = UnusedStackBytes();
  const std::int64_t deeper = MeasureBelow(256 * KiB);
  EXPECT_GT(here, 0);
  EXPECT_GE(here - deeper, 256 * KiB);
  EXPECT_LE(here - deeper, 256 * KiB + 16 * KiB);
}

TEST(MemoryFigures, StackFigureStaysWithinTheStackLimit) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_STACK, &saved), 0);
  if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 4 * MiB) GTEST_SKIP();
  rlimit lowered = saved;
  lowered.rlim_cur = 4 * MiB;
  ASSERT_EQ(setrlimit(RLIMIT_STACK, &lowered), 0);
  const std::int64_t figure = UnusedStackBytes();
  ASSERT_EQ(setrlimit(RLIMIT_STACK, &saved), 0);
  EXPECT_LE(figure, 4 * MiB);
  EXPECT_GT(figure, 3 * MiB);  // the tests use far less than a megabyte
}

std::int64_t StatusBytes(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string word;
  while (in >> word) {
    if (word == key + ":") {
      std::int64_t kb = 0;
      in >> kb;
      return kb * KiB;
    }
  }
  return -1;
}

// Runs `check` in a child process (so that the limits it sets go with it)
// and returns its exit status.
template <typename Check>
int InChild(Check check) {
  const pid_t pid = fork();
  if (pid == 0) _exit(check());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Under an address-space or data-size limit 64 MiB above what the process
// uses, the largest block is at most those 64 MiB, an allocation just
// under it succeeds and one just over it fails.
TEST(MemoryFigures, HeapFiguresFollowTheProcessLimits) {
  const struct {
    int resource;
    const char* usage;
  } limits[] = {{RLIMIT_AS, "VmSize"}, {RLIMIT_DATA, "VmData"}};
  for (const auto& limit : limits) {
    const int status = InChild([&] {
      rlimit current{};
      getrlimit(limit.resource, &current);
      rlimit lowered = current;
      lowered.rlim_cur = static_cast<rlim_t>(StatusBytes(limit.usage) + 64 * MiB);
      if (setrlimit(limit.resource, &lowered) != 0) return 1;
      const std::int64_t block = LargestFreeBlockBytes();
      const std::int64_t heap = FreeHeapBytes();
      // What the process maps moves by a few pages between the two
      // readings (a stream's buffer comes and goes), either way.
      if (block > 65 * MiB || block < 32 * MiB) return 2;
      // The heap figure adds what the allocator holds free; allow for the
      // little the process itself took between the two readings.
      if (heap < block - 1 * MiB) return 3;
      if (kSanitized) return 0;  // its allocator adds room of its own
      void* under = std::malloc(static_cast<std::size_t>(block - 4 * MiB));
      if (!under) return 4;
      std::free(under);
      void* over = std::malloc(static_cast<std::size_t>(block + 4 * MiB));
      if (over) return 5;
      return 0;
    });
    EXPECT_EQ(status, 0) << limit.usage;
  }
}

TEST(MemoryFigures, LargestBlockNeverExceedsTheMachinesMemory) {
  const std::int64_t block = LargestFreeBlockBytes();
  EXPECT_GT(block, 0);
  // The free heap holds the largest block; the two readings are taken a
  // moment apart on a machine whose other processes move memory meanwhile,
  // so they are compared with a tenth of the block to spare.
  EXPECT_GE(FreeHeapBytes(), block - block / 10);
  std::ifstream meminfo("/proc/meminfo");
  std::string word;
  std::int64_t total = 0;
  while (meminfo >> word) {
    if (word == "MemTotal:") meminfo >> total;
  }
  EXPECT_LE(block, total * KiB);
}

}  // namespace
}  // namespace vx::os
