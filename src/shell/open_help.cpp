#include "shell/open_help.h"

#include "help/help_viewer.h"
#include "os/system.h"
#include "profile/subject_profile.h"
#include "shell/program.h"

namespace vx::shell {

void OpenHelp(Program& p, int topic, int quit_flag) {
  p.system.ChangeDirectory(p.shell.ProgramDir);
  p.shell.ErrorTrapArmed = true;
  help::ShowHelp(p.screen, p.help, p.printer, topic, quit_flag);
  profile::RestoreSubjectLine(p.screen, p.profile);
}

}  // namespace vx::shell
