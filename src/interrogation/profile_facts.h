// The first step of an interrogation: the facts the profile tells, set
// before the complaint list opens.
#pragma once

#include "knowledge/knowledge_state.h"
#include "profile/profile_state.h"

namespace vx::os {
class System;
}

namespace vx::interrogation {

// Clears every fact, then sets facts 0-73 from the age and sex and sets
// ChildBearingAge (a female aged 14 to 49), which the history checklist
// reads. The age is recomputed and stored in the profile as FactAge gives it.
void SetProfileFacts(knowledge::KnowledgeState& ks, profile::ProfileState& ps, os::System& system);

}  // namespace vx::interrogation
