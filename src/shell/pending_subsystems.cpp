// Entry points of subsystems still being built. Each is replaced by its
// subsystem's own file as that lands; until then the menu entry leaves the
// screen as it was and returns to its menu.
#include "help/help_viewer.h"
#include "shell/main_menu_ops.h"

namespace vx::help {
void ShowHelp(Program&, int, int) {}
}  // namespace vx::help

namespace vx::shell {
void ShowAboutBox(Program&) {}
void ShowDisclaimer(Program&) {}
void RunDosShell(Program&) {}
}  // namespace vx::shell
