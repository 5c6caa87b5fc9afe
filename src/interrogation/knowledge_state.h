// The interrogation layer's state: the knowledge tables and the answers
// known about the subject (AnswerTable[fact]: kYes, kNo or kUnknown).
#pragma once

#include <array>

#include "interrogation/knowledge_base.h"

namespace vx::interrogation {

struct KnowledgeState {
  KnowledgeBase Knowledge;
  std::array<int, 190> AnswerTable{};
};

}  // namespace vx::interrogation
