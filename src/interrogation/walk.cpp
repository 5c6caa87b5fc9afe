#include "interrogation/walk.h"

#include <bitset>
#include <string>

#include "interrogation/facts.h"
#include "interrogation/knowledge_base.h"
#include "interrogation/text_expansion.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keys.h"

namespace vx::interrogation {

namespace {

bool IsNodeLine(int line) { return line >= 1 && line <= kNodeCount; }

}  // namespace

WalkResult WalkTree(screen::Screen& s, KnowledgeState& ks, int start) {
  // The answers only ever grow, so a path that comes back to a line it
  // has passed will go round the same way for ever.
  std::bitset<kNodeCount + 1> visited;
  int line = start;
  for (;;) {
    if (!IsNodeLine(line)) return {WalkEnd::BadNode, line};
    if (visited.test(line)) return {WalkEnd::Loop, line};
    visited.set(line);

    const std::string& node = ks.Knowledge.NodeLines[line];
    if (IsLeaf(node)) {
      const int diagnosis = HexValue(NoField(node));
      if (diagnosis < 1 || diagnosis > kDiagnosisCount) return {WalkEnd::BadNode, line};
      return {WalkEnd::Leaf, line};
    }
    const int f = HexValue(FactField(node));
    if (f < 1 || f > kLastFact) return {WalkEnd::BadNode, line};

    int& answer = ks.AnswerTable[f];
    if (answer == kUnknown) {
      // Facts below 109 are all known before the walk starts.
      ShowText(s, ks.Knowledge, ks.Knowledge.QuestionLines[f - kQuestionFactBase]);
      const terminal::Key key = AskYesNo(s);
      if (terminal::IsEsc(key)) return {WalkEnd::Cancelled, line};
      const bool yes = key == "Y";
      answer = yes ? kYes : kNo;
      s.console.WriteLine(yes ? "Y" : "N");
    }
    const int next = HexValue(answer == kYes ? YesField(node) : NoField(node));
    // A next field out of range is reported at the node that holds it.
    if (!IsNodeLine(next)) return {WalkEnd::BadNode, line};
    line = next;
  }
}

void ShowDiagnosis(screen::Screen& s, const KnowledgeBase& kb, int line) {
  s.console.WriteLine();
  s.console.WriteLine("POSSIBLE DIAGNOSIS:");
  const int diagnosis = HexValue(NoField(kb.NodeLines[line]));
  ShowText(s, kb, kb.DiagnosisLines[diagnosis]);
  s.console.WriteLine();
  s.console.Write(std::string(28, ' '));
  screen::ReverseVideo(s);
  s.console.Write(" >>> Press any key <<< ");
  screen::NormalVideo(s);
  screen::WaitKey(s);
}

}  // namespace vx::interrogation
