// The user's command interpreter, run interactively on the terminal.
#pragma once

namespace vx::os {

// Runs the interpreter named by SHELL (/bin/sh when unset) on the
// program's own terminal and waits until the user leaves it: by EXIT (as
// the screen says), exit, or the end of input. The caller hands the
// terminal over first. Meanwhile the keys that stop or interrupt the
// interpreter's commands (Ctrl-C, Ctrl-\, Ctrl-Z) leave this program
// alone. Throws DeviceError when the interpreter cannot be started.
void RunInteractiveShell();

}  // namespace vx::os
