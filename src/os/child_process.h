// What every child program the console starts (the command shell, the
// print spooler) shares: a clean signal state and argument arrays.
#pragma once

#include <spawn.h>

#include <string>
#include <vector>

namespace vx::os {

// Spawn attributes under which a child starts with no signal blocked and
// the usual actions for every signal the terminal code catches or ignores,
// whatever this program has set up for itself.
class CleanSpawnAttributes {
 public:
  CleanSpawnAttributes();
  ~CleanSpawnAttributes();
  CleanSpawnAttributes(const CleanSpawnAttributes&) = delete;
  CleanSpawnAttributes& operator=(const CleanSpawnAttributes&) = delete;

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// The null-terminated pointer array that exec takes, over `texts`.
std::vector<char*> ExecPointers(std::vector<std::string>& texts);

}  // namespace vx::os
