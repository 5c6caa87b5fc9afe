// Recorded interrogations played again against an edition of the
// knowledge: each session's subject, ticks and answers go through the
// program's own walk, and every session whose ending changes is shown.
#pragma once

#include <ostream>
#include <vector>

#include "knowledge/knowledge_base.h"
#include "record/session_record.h"

namespace vx::tools {

struct ReplayCounts {
  int replayed = 0;
  int cancelled = 0;    // recorded without an ending: nothing to compare
  int changed = 0;      // a new diagnosis, or no diagnosis at all
  int need_answer = 0;  // the walk now asks what the session never answered
  int lowered = 0;      // the new diagnosis is less urgent than the old one
  int faults = 0;       // the walk met a loop or a bad node
};

// Writes each session whose ending changed to `out`: the old diagnosis and
// urgency, the new ones (or the question that needs a new answer), and the
// first question where the old and the new paths part.
// Every text written, from the record or the knowledge, has its controls
// shown as \xNN.
ReplayCounts ReplaySessions(std::ostream& out, const std::vector<record::SessionRecord>& sessions,
                            const knowledge::KnowledgeBase& kb);
// The same for one session, the `number`th of its file, adding to `counts`:
// a record file is replayed as it is read, a session at a time.
void ReplaySession(std::ostream& out, std::size_t number, record::SessionRecord r,
                   const knowledge::KnowledgeBase& kb, ReplayCounts& counts);

}  // namespace vx::tools
