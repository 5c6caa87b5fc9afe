// The PROJECT menu's entry 4: from the profile and the chosen complaint
// through the yes/no questions to a possible diagnosis.
#pragma once

#include "interrogation/knowledge_state.h"
#include "profile/profile_state.h"
#include "screen/screen.h"

namespace vx::os {
class System;
}

namespace vx::interrogation {

void Interrogate(screen::Screen& s, KnowledgeState& ks, profile::ProfileState& ps,
                 os::System& system);

}  // namespace vx::interrogation
