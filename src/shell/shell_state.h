// The shell's state: where the program started, the menu choice in hand,
// where Quit goes back to, and whether the error trap is armed.
#pragma once

#include <string>

#include "os/data_dir.h"

namespace vx::shell {

struct ShellState {
  std::string ProgramDir;
  std::string ProgramDrive;
  // Where start-up looks for the data files besides the start directory
  // (none in tests), and the directory it chose.
  os::DataDirSources DataSources;
  std::string DataDir;
  int CurrentChoice = 0;
  bool QuitFromMain = false;
  bool ErrorTrapArmed = false;
};

}  // namespace vx::shell
