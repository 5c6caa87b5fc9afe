// The two tick lists of the interrogation: the subject's recent history
// (HistoryFlags) and current symptoms (SymptomFlags). A letter ticks or
// unticks its item; F1 or Enter accepts, ESC cancels. Each returns which;
// the flags hold the ticks as left on screen either way.
#pragma once

#include "profile/profile_state.h"
#include "screen/outcome.h"
#include "screen/screen.h"

namespace vx::profile {

// Opens with nothing ticked. Items i-k are offered only while
// ChildBearingAge is set.
screen::Outcome HistoryChecklist(screen::Screen& s, ProfileState& ps);
// Opens with the ticks SymptomFlags already holds.
screen::Outcome SymptomChecklist(screen::Screen& s, ProfileState& ps);

}  // namespace vx::profile
