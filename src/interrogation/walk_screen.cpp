#include "interrogation/walk_screen.h"

#include <string>

#include "knowledge/facts.h"
#include "knowledge/text_expansion.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"

namespace vx::interrogation {

using knowledge::KnowledgeBase;

void ShowText(screen::Screen& s, const KnowledgeBase& kb, std::string_view line) {
  s.console.WriteLine();
  for (const auto& piece : knowledge::WrapText(knowledge::ExpandText(kb.PairTable, line))) {
    s.console.WriteLine(piece);
  }
}

terminal::Key AskYesNo(screen::Screen& s) {
  s.console.Write("(y/n)? ");
  for (;;) {
    const terminal::Key k = s.keyboard.ReadKey().Upper();
    if (k.Is('Y') || k.Is('N') || k == terminal::kEscKey) return k;
  }
}

knowledge::WalkResult WalkTree(screen::Screen& s, knowledge::KnowledgeState& ks, int start) {
  return knowledge::Walk(ks.Knowledge, ks.AnswerTable, start, [&s, &ks](int f) {
    ShowText(s, ks.Knowledge, ks.Knowledge.QuestionLines[f - knowledge::kQuestionFactBase]);
    const terminal::Key key = AskYesNo(s);
    if (key == terminal::kEscKey) return knowledge::kUnknown;
    const bool yes = key.Is('Y');
    s.console.WriteLine(yes ? "Y" : "N");
    return yes ? knowledge::kYes : knowledge::kNo;
  });
}

void ShowDiagnosis(screen::Screen& s, const KnowledgeBase& kb, int line,
                   const std::function<void()>& before_prompt) {
  s.console.WriteLine();
  s.console.WriteLine("POSSIBLE DIAGNOSIS:");
  ShowText(s, kb, kb.DiagnosisLines[knowledge::DiagnosisOf(kb, line)]);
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
