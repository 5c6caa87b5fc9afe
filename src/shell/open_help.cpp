#include "shell/open_help.h"

#include "help/help_viewer.h"
#include "os/system.h"
#include "profile/menus_under_dialog.h"
#include "shell/program.h"

namespace vx::shell {

void OpenHelp(Program& p, int topic, int quit_flag) {
  // Armed first: a start directory removed meanwhile (from the DOS shell)
  // is reported like a missing help file, not the end of the program.
  p.shell.ErrorTrapArmed = true;
  p.system.ChangeDirectory(p.shell.ProgramDir);
  profile::MenusUnderDialog menus(p.screen, p.profile);
  help::ShowHelp(p.screen, p.help, p.printer, topic, quit_flag);
  menus.PutBack();
}

}  // namespace vx::shell
