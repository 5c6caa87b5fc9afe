// The framed list of the eleven major complaints, from which the operator
// picks one with the arrow keys.
#pragma once

#include <optional>

#include "knowledge/knowledge_base.h"
#include "screen/screen.h"

namespace vx::interrogation {

// Returns the index (0-10) of the chosen complaint, or nothing when
// cancelled. Leaves rows 3-24 blank; the menus under it are the caller's
// to put back.
std::optional<int> ChooseComplaint(screen::Screen& s, const knowledge::KnowledgeBase& kb);

}  // namespace vx::interrogation
