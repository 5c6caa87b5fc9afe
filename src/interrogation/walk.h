// The walk over the decision tree of M.DAT: from a complaint's start line,
// each node's fact chooses its yes or no branch; a fact not yet known is
// put to the operator as a yes/no question. It ends at a leaf.
#pragma once

#include "interrogation/knowledge_state.h"
#include "screen/screen.h"

namespace vx::interrogation {

enum class WalkEnd {
  Leaf,       // `line` is the leaf's node line
  Cancelled,  // ESC at a question
  Loop,       // the path came back to `line`: the answers could never leave it
  BadNode,    // `line` names a fact, a next line or a diagnosis out of range
};

struct WalkResult {
  WalkEnd end;
  int line;
};

// Walks from node line `start`, writing each question and its answer at
// the cursor. Each fact is asked at most once: the answer is kept in
// AnswerTable and followed at every later node on the same fact.
WalkResult WalkTree(screen::Screen& s, KnowledgeState& ks, int start);

// Writes "POSSIBLE DIAGNOSIS:" and the diagnosis that the leaf at `line`
// names, then the key prompt, and waits for a key.
void ShowDiagnosis(screen::Screen& s, const KnowledgeBase& kb, int line);

}  // namespace vx::interrogation
