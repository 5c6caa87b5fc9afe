// Reads HW.TBL, Q.DAT, A.DAT and M.DAT from the current directory and fills
// the built-in lists.
#pragma once

namespace vx {
struct Program;
}

namespace vx::interrogation {

void LoadKnowledgeBase(Program& p);

}  // namespace vx::interrogation
