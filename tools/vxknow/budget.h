// What each complaint takes of the fixed format: the node lines, questions
// and diagnoses its walks can reach from its start line. A shared part
// counts for every complaint that reaches it, so the complaints' figures
// add up to more than the totals.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "interrogation/built_in_lists.h"
#include "interrogation/knowledge_base.h"

namespace vx::tools {

struct Usage {
  int lines = 0, questions = 0, diagnoses = 0;
};

struct Budget {
  std::array<Usage, interrogation::kComplaints> complaints{};
  Usage total;  // reached from any start line, each counted once
};

Budget MeasureBudget(const interrogation::KnowledgeBase& kb);

// One line a complaint, then the totals out of what the format holds.
void PrintBudget(std::ostream& out, const std::string& dir, const interrogation::KnowledgeBase& kb,
                 const Budget& b);

}  // namespace vx::tools
