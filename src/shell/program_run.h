// Start-up and the menu loop.
#pragma once

namespace vx {
struct Program;
}

namespace vx::shell {

// Runs the program from start-up until Quit. A DeviceError raised while
// the error trap is disarmed propagates to the caller (the fatal path).
void RunProgram(Program& p);
// The menu loop from the TOP head until Quit, with the error trap; with
// `intro` the introductory help comes first.
void RunMenus(Program& p, bool intro);

// Clears the screen and draws the title bar (row 1) and the status bar.
void DrawTitleAndStatus(Program& p);
void DrawStatusBar(Program& p);

}  // namespace vx::shell
