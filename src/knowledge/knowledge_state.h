// The knowledge layer's state: the knowledge tables and the answers
// known about the subject (AnswerTable[fact]: kYes, kNo or kUnknown).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "knowledge/knowledge_base.h"
#include "os/record_append.h"

namespace vx::knowledge {

struct KnowledgeState {
  KnowledgeBase Knowledge;
  std::array<int, 190> AnswerTable{};
  // The file each interrogation's record is appended to; "" keeps none.
  std::string RecordFile;
  // That file, opened once at start-up (none when no record is kept).
  std::shared_ptr<os::RecordAppender> Record;
  // The digest of the data files loaded at start-up (knowledge_edition.h).
  std::string KnowledgeEdition;
};

}  // namespace vx::knowledge
