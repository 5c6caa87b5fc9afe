// The PROJECT menu's entry 4: from the profile and the chosen complaint
// through the yes/no questions to a possible diagnosis.
#pragma once

#include "knowledge/knowledge_state.h"
#include "profile/profile_state.h"
#include "screen/screen.h"

namespace vx::os {
class System;
}

namespace vx::interrogation {

// When a record file is kept, each interrogation that ends at a diagnosis
// or a cancel appends its record; one that cannot be written raises
// RecordNotWritten (session_keeping.h) after the end has been shown.
void Interrogate(screen::Screen& s, knowledge::KnowledgeState& ks, profile::ProfileState& ps,
                 os::System& system);

}  // namespace vx::interrogation
