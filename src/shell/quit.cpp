#include "program.h"
#include "screen/boxes.h"
#include "shell/main_menu_ops.h"

namespace vx::shell {

Head Quit(Program& p) {
  screen::ConfirmBox(p, "QUIT", "Are you sure?");
  if (p.kit.ConfirmResult) {
    p.console.ClearScreen();
    return Head::Exit;
  }
  return p.QuitFromMain ? Head::Main : Head::Top;
}

}  // namespace vx::shell
