#include "shell/error_trap.h"

#include "os/device_error.h"
#include "program.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"

namespace vx::shell {

void ReportError(Program& p, int error_number) {
  screen::ClearRows3to24(p);
  p.keyboard.Bell();
  screen::MessageBox(p, "ERROR", os::ErrorMessage(error_number));
}

}  // namespace vx::shell
