// The shell's state: where the program started, the menu choice in hand,
// where Quit goes back to, and whether the error trap is armed.
#pragma once

#include <string>

namespace vx::shell {

struct ShellState {
  std::string ProgramDir;
  std::string ProgramDrive;
  int CurrentChoice = 0;
  bool QuitFromMain = false;
  bool ErrorTrapArmed = false;
};

}  // namespace vx::shell
