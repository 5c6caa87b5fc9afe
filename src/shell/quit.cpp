#include "screen/boxes.h"
#include "shell/main_menu_ops.h"
#include "shell/program.h"
#include "terminal/console.h"

namespace vx::shell {

Head Quit(Program& p) {
  if (screen::ConfirmBox(p.screen, "QUIT", "Are you sure?") == screen::Outcome::Accepted) {
    p.console.ClearScreen();
    return Head::Exit;
  }
  return p.shell.QuitFromMain ? Head::Main : Head::Top;
}

}  // namespace vx::shell
