// Keeping the record of an interrogation: the record (record/describe_session.h)
// written as one line to the record file, if one is kept, before the
// interrogation shows its end.
#pragma once

#include <stdexcept>

#include "knowledge/knowledge_state.h"
#include "record/session_record.h"

namespace vx::interrogation {

// Appends the record when a record file is kept; returns the error number
// of a record that could not be written, else 0.
int KeepRecord(const knowledge::KnowledgeState& ks, const record::SessionRecord& r);

// Raised once an interrogation has ended whose record could not be
// written: the error trap reports it, armed or not, and the program goes on.
class RecordNotWritten : public std::runtime_error {
 public:
  explicit RecordNotWritten(int number)
      : std::runtime_error("record not written"), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace vx::interrogation
