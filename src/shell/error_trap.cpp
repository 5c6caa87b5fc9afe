#include "shell/error_trap.h"

#include "os/device_error.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "shell/program.h"
#include "terminal/keyboard.h"

namespace vx::shell {

void ReportError(Program& p, int error_number) {
  screen::ClearRows3to24(p.screen);
  p.keyboard.Bell();
  screen::MessageBox(p.screen, "ERROR", os::ErrorMessage(error_number));
}

}  // namespace vx::shell
