// The compiled data files read back: loading them as the program does and
// checking them without their sources.
#pragma once

#include <string>

#include "knowledge/knowledge_base.h"
#include "vxknow/diagnostics.h"

namespace vx::tools {

// Reads HW.TBL, Q.DAT, A.DAT and M.DAT from a directory with the program's
// own loader and fills the built-in lists; a file the program could not
// read is an error naming the file and line.
bool LoadDataFiles(const std::string& dir, knowledge::KnowledgeBase& kb, Diagnostics& diags);

// Checks loaded data: the node fields and loops as start-up does, every
// node reachable from a complaint's start (an unreachable leaf, such as a
// tree's padding, is only noted), every question asked and every diagnosis
// reached, and every text expandable and wrappable.
void CheckDataFiles(const std::string& dir, const knowledge::KnowledgeBase& kb, Diagnostics& diags);

}  // namespace vx::tools
