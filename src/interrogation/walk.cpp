#include "interrogation/walk.h"

#include <bitset>
#include <string>

#include "interrogation/facts.h"
#include "interrogation/knowledge_base.h"
#include "interrogation/text_expansion.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::interrogation {

namespace {

bool IsNodeLine(int line) { return line >= 1 && line <= kNodeCount; }

}  // namespace

int FactOf(const KnowledgeBase& kb, int line) { return HexValue(FactField(kb.NodeLines[line])); }

int DiagnosisOf(const KnowledgeBase& kb, int leaf_line) {
  return HexValue(NoField(kb.NodeLines[leaf_line]));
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

    const std::string& node = kb.NodeLines[line];
    if (IsLeaf(node)) {
      const int diagnosis = DiagnosisOf(kb, line);
      if (diagnosis < 1 || diagnosis > kDiagnosisCount) return end(WalkEnd::BadNode, line);
      return end(WalkEnd::Leaf, line);
    }
    const int f = FactOf(kb, line);
    if (f < 1 || f > kLastFact) return end(WalkEnd::BadNode, line);

    int& answer = answers[f];
    if (answer == kUnknown) {
      // Facts below 109 are all known before the walk starts.
      const int given = answer_fact(f);
      if (given != kYes && given != kNo) return end(WalkEnd::Cancelled, line);
      answer = given;
      r.asked.push_back(f);
    }
    const int next = HexValue(answer == kYes ? YesField(node) : NoField(node));
    // A next field out of range is reported at the node that holds it.
    if (!IsNodeLine(next)) return end(WalkEnd::BadNode, line);
    line = next;
  }
}

WalkResult WalkTree(screen::Screen& s, KnowledgeState& ks, int start) {
  return Walk(ks.Knowledge, ks.AnswerTable, start, [&s, &ks](int f) {
    ShowText(s, ks.Knowledge, ks.Knowledge.QuestionLines[f - kQuestionFactBase]);
    const terminal::Key key = AskYesNo(s);
    if (terminal::IsEsc(key)) return kUnknown;
    const bool yes = key == "Y";
    s.console.WriteLine(yes ? "Y" : "N");
    return yes ? kYes : kNo;
  });
}

void ShowDiagnosis(screen::Screen& s, const KnowledgeBase& kb, int line,
                   const std::function<void()>& before_prompt) {
  s.console.WriteLine();
  s.console.WriteLine("POSSIBLE DIAGNOSIS:");
  ShowText(s, kb, kb.DiagnosisLines[DiagnosisOf(kb, line)]);
  s.console.WriteLine();
  // Seen means kept: the diagnosis is on the terminal before its record
  // is written, and the prompt only after the record is on the disk.
  s.keyboard.ShowScreen();
  before_prompt();
  s.keyboard.DiscardTypeahead();
  s.console.Write(std::string(28, ' '));
  screen::ReverseVideo(s);
  s.console.Write(" >>> Press any key <<< ");
  screen::NormalVideo(s);
  screen::WaitKey(s);
}

}  // namespace vx::interrogation
