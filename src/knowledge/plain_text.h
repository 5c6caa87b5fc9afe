// The plain text of a question and of a diagnosis as UTF-8, unwrapped: what
// a record keeps and what replay prints. The screen shows the same text
// wrapped, in code page 437.
#pragma once

#include <string>

#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

// The question that asks fact `fact` (kQuestionFactBase + 1 to kLastFact).
std::string QuestionText(const KnowledgeBase& kb, int fact);
// Diagnosis `diagnosis` (1 to kDiagnosisCount).
std::string DiagnosisText(const KnowledgeBase& kb, int diagnosis);

}  // namespace vx::knowledge
