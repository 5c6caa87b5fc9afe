// Running a program of the build (the knowledge tool) as a user would and
// taking what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vx::test {

struct CommandRun {
  int status;  // the exit status, -1 when the command did not exit
  std::string out;
};

// Runs `command` through the shell and returns its exit status and all it
// wrote to standard output (with "2>&1" in the command, standard error too).
inline CommandRun RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    out.append(buffer, n);
  }
  const int raw = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

}  // namespace vx::test
