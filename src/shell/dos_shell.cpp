#include "os/device_error.h"
#include "os/system.h"
#include "profile/menus_under_dialog.h"
#include "screen/menu_box.h"
#include "shell/error_trap.h"
#include "shell/main_menu_ops.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"

namespace vx::shell {

namespace {

// The program's frame: title and status bars, the menu boxes saved
// before the shell, and the subject line when a profile is in memory.
void RedrawFrame(Program& p, profile::MenusUnderDialog& menus) {
  DrawTitleAndStatus(p);
  menus.PutBack();
}

}  // namespace

void RunDosShell(Program& p) {
  profile::MenusUnderDialog menus(p.screen, p.profile);
  screen::NormalVideo(p.screen);
  p.console.ClearScreen();
  p.console.Locate(1, 1);
  p.console.WriteLine("Type EXIT to return to Velthorix");
  try {
    p.keyboard.LendTerminal([&p] { p.system.RunCommandShell(); });
    // The interpreter ran as a process of its own and cannot have moved
    // this one; the start directory is made current again all the same.
    p.system.ChangeDirectory(p.shell.ProgramDir);
  } catch (const os::DeviceError& e) {
    // A shell that cannot start, or a start directory gone meanwhile, is
    // reported like any error: the frame comes back, then the error
    // report clears the work area, shows the box and resumes at TOP. It
    // never ends the session, so the profile in memory is kept.
    RedrawFrame(p, menus);
    throw ReportedAlways(e.number());
  }
  RedrawFrame(p, menus);
}

}  // namespace vx::shell
