// The MAIN menu's operations: About, Disclaimer, DOS Shell and Quit.
#pragma once

#include "shell/heads.h"

namespace vx {
struct Program;
}

namespace vx::shell {

void ShowAboutBox(Program& p);
void ShowDisclaimer(Program& p);
void RunDosShell(Program& p);
// Asks "Are you sure?"; returns Exit after clearing the screen, or the
// head to go back to (TOP or MAIN, by QuitFromMain).
Head Quit(Program& p);

}  // namespace vx::shell
