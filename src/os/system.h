// The operating-system services the program uses besides the console and
// the keyboard: the date and time, the current directory, the free memory
// and the command interpreter. Tests give the program a fake; the
// real one is PosixSystem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::os {

class System {
 public:
  virtual ~System() = default;

  // The four-digit year of the system date.
  virtual int Year() = 0;
  // The local date and time, ISO 8601 with the offset from UTC.
  virtual std::string DateTime() = 0;
  // The full path of the current directory; throws DeviceError.
  virtual std::string CurrentDirectory() = 0;
  // Throws DeviceError (76 for a missing path, 75 for no access).
  virtual void ChangeDirectory(const std::string& path) = 0;

  // Free memory in bytes: for text values, the largest block for tables,
  // and the stack not yet used.
  virtual std::int64_t FreeHeapBytes() = 0;
  virtual std::int64_t LargestFreeBlockBytes() = 0;
  virtual std::int64_t UnusedStackBytes() = 0;

  // Runs the user's command interpreter until the user leaves it; the
  // terminal must have been handed over. Throws DeviceError.
  virtual void RunCommandShell() = 0;
};

// True when `name` matches a pattern of the form NAME.EXT where * stands
// for any run of characters and ? for one (letters compared without
// regard to case).
bool MatchesFilePattern(std::string_view pattern, std::string_view name);

class PosixSystem : public System {
 public:
  int Year() override;
  std::string DateTime() override;
  std::string CurrentDirectory() override;
  void ChangeDirectory(const std::string& path) override;
  std::int64_t FreeHeapBytes() override;
  std::int64_t LargestFreeBlockBytes() override;
  std::int64_t UnusedStackBytes() override;
  void RunCommandShell() override;
};

}  // namespace vx::os
