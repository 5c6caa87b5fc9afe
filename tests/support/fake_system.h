// A system for tests: a fixed year, a current directory that is real (so
// that data files can be read from a fixture directory), free-memory
// figures that a test may fix, and a command interpreter that never runs:
// a test may give it something to do instead.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "os/system.h"

namespace vx::test {

class FakeSystem : public os::PosixSystem {
 public:
  int year = 2026;
  int Year() override { return year; }
  // Unset, the date and time are the real ones.
  std::optional<std::string> date_time;
  std::string DateTime() override { return date_time ? *date_time : PosixSystem::DateTime(); }

  // Unset figures are measured.
  std::optional<std::int64_t> free_heap, largest_block, free_stack;
  std::int64_t FreeHeapBytes() override {
    return free_heap ? *free_heap : PosixSystem::FreeHeapBytes();
  }
  std::int64_t LargestFreeBlockBytes() override {
    return largest_block ? *largest_block : PosixSystem::LargestFreeBlockBytes();
  }
  std::int64_t UnusedStackBytes() override {
    return free_stack ? *free_stack : PosixSystem::UnusedStackBytes();
  }

  int command_shell_runs = 0;
  std::function<void()> command_shell;
  void RunCommandShell() override {
    ++command_shell_runs;
    if (command_shell) command_shell();
  }
};

}  // namespace vx::test
