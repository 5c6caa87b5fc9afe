// The two tick lists of the interrogation: the subject's recent history
// (HistoryFlags) and current symptoms (SymptomFlags). A letter ticks or
// unticks its item; F1 or Enter accepts, ESC cancels. OkPressed tells the
// caller which; the flags hold the ticks as left on screen either way.
#pragma once

namespace vx {
struct Program;
}

namespace vx::profile {

// Opens with nothing ticked. Items i-k are offered only while
// ChildBearingAge is set.
void HistoryChecklist(Program& p);
// Opens with the ticks SymptomFlags already holds.
void SymptomChecklist(Program& p);

}  // namespace vx::profile
