// The framed list of the eleven major complaints, from which the operator
// picks one with the arrow keys.
#pragma once

#include "knowledge/knowledge_base.h"
#include "screen/screen.h"

namespace vx::interrogation {

// Returns the index (0-10) of the chosen complaint, or -1 when cancelled.
// Saves the menu rectangle under it first (the caller restores it on a
// cancel) and leaves rows 3-24 blank.
int ChooseComplaint(screen::Screen& s, const knowledge::KnowledgeBase& kb);

}  // namespace vx::interrogation
