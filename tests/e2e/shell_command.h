// Runs a command line through /bin/sh for a test and keeps what it said.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace vx::e2e {

struct CommandOutput {
  int status = -1;   // the exit status, -1 when it did not exit
  std::string text;  // standard output and error together
};

inline CommandOutput RunCommand(const std::string& command) {
  CommandOutput out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.text.append(buffer, n);
  const int raw = pclose(pipe);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

}  // namespace vx::e2e
