#include "shell/main_menu_ops.h"
#include "shell/open_help.h"

namespace vx::shell {

// The disclaimer is a help topic; the reader may leave it from any page.
void ShowDisclaimer(Program& p) { OpenHelp(p, 34, 1); }

}  // namespace vx::shell
