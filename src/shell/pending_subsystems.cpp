// Entry points of subsystems still being built. Each is replaced by its
// subsystem's own file as that lands; until then the menu entry leaves the
// screen as it was and returns to its menu.
#include "help/help_topic_offsets.h"
#include "interrogation/interrogate.h"
#include "interrogation/load_knowledge.h"
#include "profile/profile_flows.h"
#include "program.h"
#include "shell/main_menu_ops.h"

namespace vx::profile {
void NewProfile(Program&) {}
void EditProfile(Program&) {}
void CloseProfile(Program&) {}
}  // namespace vx::profile

namespace vx::interrogation {
void Interrogate(Program&) {}
// Until the knowledge files are read, start-up still fills the help
// topic positions, which the help viewer needs from the first screen on.
void LoadKnowledgeBase(Program& p) {
  p.Knowledge.HelpTopicOffsets = help::kHelpTopicOffsets;
}
}  // namespace vx::interrogation

namespace vx::shell {
void ShowAboutBox(Program&) {}
void ShowDisclaimer(Program&) {}
void RunDosShell(Program&) {}
}  // namespace vx::shell
