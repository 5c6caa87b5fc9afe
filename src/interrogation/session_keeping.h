// Keeping the record of an interrogation: what the profile, the lists and
// the walk told, written as one line to the record file (if one is kept)
// before the interrogation shows its end.
#pragma once

#include <stdexcept>

#include "knowledge/knowledge_state.h"
#include "knowledge/walk.h"
#include "profile/profile_state.h"
#include "record/session_record.h"

namespace vx::interrogation {

// How far an interrogation came: the complaint chosen (-1 for none), the
// lists accepted, and the walk if it ran.
struct SessionProgress {
  int complaint = -1;
  bool history_taken = false;
  bool symptoms_taken = false;
  const knowledge::WalkResult* walk = nullptr;
};

// The record of an interrogation that ended at a diagnosis or a cancel.
record::SessionRecord DescribeSession(const knowledge::KnowledgeState& ks, const profile::ProfileState& ps,
                                      const SessionProgress& s);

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
