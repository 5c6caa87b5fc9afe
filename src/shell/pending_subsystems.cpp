// Entry points of subsystems still being built. Each is replaced by its
// subsystem's own file as that lands; until then the menu entry leaves the
// screen as it was and returns to its menu.
#include "help/help_viewer.h"

namespace vx::help {
void ShowHelp(Program&, int, int) {}
}  // namespace vx::help
