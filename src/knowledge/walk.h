// The walk over the decision tree of M.DAT: from a complaint's start line,
// each node's fact chooses its yes or no branch; a fact not yet known is
// put to whoever answers (the operator on screen, or a recorded session
// played again). It ends at a leaf.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

enum class WalkEnd {
  Leaf,       // `line` is the leaf's node line
  Cancelled,  // no answer to the question of the node at `line` (ESC)
  Loop,       // the path came back to `line`: the answers could never leave it
  BadNode,    // `line` names a fact, a next line or a diagnosis out of range
};

// A question put to the answerer, the answer it got and the question's
// plain text as it was shown, so that what is kept of a walk need not
// expand it again.
struct AskedFact {
  int fact;
  bool yes;
  std::string text;
};

struct WalkResult {
  WalkEnd end;
  int line;
  // The path as it was walked: the facts put to the answerer, in the
  // order asked, with their answers; a fact left without an answer
  // (Cancelled) is not among them.
  std::vector<AskedFact> asked;
};

// Answers the question of fact `fact`: kYes, kNo, or kUnknown to stop.
using AnswerFact = std::function<int(int fact)>;

// Walks from node line `start` over `answers`. Each fact is asked at most
// once: the answer is kept in `answers` and followed at every later node
// on the same fact.
WalkResult Walk(const KnowledgeBase& kb, std::array<int, 190>& answers, int start,
                const AnswerFact& answer);

// The fact a node line tests, and the diagnosis a leaf names.
int FactOf(const KnowledgeBase& kb, int line);
int DiagnosisOf(const KnowledgeBase& kb, int leaf_line);

}  // namespace vx::knowledge
