#include "help/help_viewer.h"
#include "shell/main_menu_ops.h"

namespace vx::shell {

// The disclaimer is a help topic; the reader may leave it from any page.
void ShowDisclaimer(Program& p) { help::ShowHelp(p, 34, 1); }

}  // namespace vx::shell
