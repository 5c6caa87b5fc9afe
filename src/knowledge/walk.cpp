#include "knowledge/walk.h"

#include <bitset>
#include <string>
#include <utility>

#include "knowledge/facts.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/plain_text.h"

namespace vx::knowledge {

namespace {

bool IsNodeLine(int line) { return line >= 1 && line <= kNodeCount; }

}  // namespace

int FactOf(const KnowledgeBase& kb, int line) { return kb.NodeLines[line].fact(); }

int DiagnosisOf(const KnowledgeBase& kb, int leaf_line) {
  return kb.NodeLines[leaf_line].diagnosis();
}

WalkResult Walk(const KnowledgeBase& kb, std::array<int, 190>& answers, int start,
                const AnswerFact& answer_fact) {
  // The answers only ever grow, so a path that comes back to a line it
  // has passed will go round the same way for ever.
  std::bitset<kNodeCount + 1> visited;
  WalkResult r{WalkEnd::Leaf, start, {}};
  const auto end = [&r](WalkEnd e, int line) {
    r.end = e;
    r.line = line;
    return r;
  };
  int line = start;
  for (;;) {
    if (!IsNodeLine(line)) return end(WalkEnd::BadNode, line);
    if (visited.test(line)) return end(WalkEnd::Loop, line);
    visited.set(line);

    const NodeLine& node = kb.NodeLines[line];
    if (node.leaf()) {
      const int diagnosis = node.diagnosis();
      if (diagnosis < 1 || diagnosis > kDiagnosisCount) return end(WalkEnd::BadNode, line);
      return end(WalkEnd::Leaf, line);
    }
    const int f = node.fact();
    if (f < 1 || f > kLastFact) return end(WalkEnd::BadNode, line);

    int& answer = answers[f];
    if (answer == kUnknown) {
      // Facts below 109 are all known before the walk starts.
      const int given = answer_fact(f);
      if (given != kYes && given != kNo) return end(WalkEnd::Cancelled, line);
      answer = given;
      // Only facts past 109 have a question line; a built-in fact left
      // unknown (a caller that set none before the walk) has no text.
      std::string text = f > kQuestionFactBase ? QuestionText(kb, f) : std::string();
      r.asked.push_back({f, given == kYes, std::move(text)});
    }
    const int next = node.next(answer == kYes);
    // A next field out of range is reported at the node that holds it.
    if (!IsNodeLine(next)) return end(WalkEnd::BadNode, line);
    line = next;
  }
}

}  // namespace vx::knowledge
