#include "vxknow/budget.h"

#include <algorithm>
#include <bitset>
#include <iomanip>
#include <string>
#include <vector>

namespace vx::tools {

namespace {

namespace in = vx::knowledge;

struct Reached {
  std::bitset<in::kNodeCount + 1> lines;
  std::bitset<in::kLastFact + 1> questions;
  std::bitset<in::kDiagnosisCount + 1> diagnoses;

  Usage Count() const {
    return {static_cast<int>(lines.count()), static_cast<int>(questions.count()),
            static_cast<int>(diagnoses.count())};
  }
};

bool InRange(int n, int last) { return n >= 1 && n <= last; }

// Every line reachable from `start`, whatever the answers.
void Reach(const in::KnowledgeBase& kb, int start, Reached& r) {
  std::vector<int> todo = {start};
  while (!todo.empty()) {
    const int line = todo.back();
    todo.pop_back();
    if (!InRange(line, in::kNodeCount) || r.lines[line]) continue;
    r.lines[line] = true;
    const in::NodeLine& node = kb.NodeLines[line];
    const int no = node.no();
    if (node.leaf()) {
      if (InRange(no, in::kDiagnosisCount)) r.diagnoses[no] = true;
      continue;
    }
    const int fact = node.fact();
    if (fact > in::kQuestionFactBase && fact <= in::kLastFact) r.questions[fact] = true;
    todo.push_back(node.yes());
    todo.push_back(no);
  }
}

}  // namespace

Budget MeasureBudget(const in::KnowledgeBase& kb) {
  Budget b;
  Reached all;
  for (int c = 0; c < in::kComplaints; ++c) {
    Reached one;
    Reach(kb, kb.ComplaintStart[c], one);
    b.complaints[c] = one.Count();
    all.lines |= one.lines;
    all.questions |= one.questions;
    all.diagnoses |= one.diagnoses;
  }
  b.total = all.Count();
  return b;
}

void PrintBudget(std::ostream& out, const std::string& dir, const in::KnowledgeBase& kb,
                 const Budget& b) {
  std::size_t width = 0;
  for (const auto& name : kb.ComplaintNames) width = std::max(width, name.size());
  for (int c = 0; c < in::kComplaints; ++c) {
    const Usage& u = b.complaints[c];
    out << "vxknow: " << dir << ": " << std::left << std::setw(static_cast<int>(width) + 1)
        << (kb.ComplaintNames[c] + ":") << std::right << std::setw(4) << u.lines << " lines"
        << std::setw(4) << u.questions << " questions" << std::setw(4) << u.diagnoses
        << " diagnoses\n";
  }
  out << "vxknow: " << dir << ": all complaints: " << b.total.lines << " of " << in::kNodeCount
      << " lines, " << b.total.questions << " of " << in::kLastFact - in::kQuestionFactBase
      << " questions, " << b.total.diagnoses << " of " << in::kDiagnosisCount << " diagnoses\n";
}

}  // namespace vx::tools
