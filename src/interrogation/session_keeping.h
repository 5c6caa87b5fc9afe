// Keeping the record of an interrogation: what the profile, the lists and
// the walk told, written as one line to the record file (if one is kept)
// before the interrogation shows its end.
#pragma once

#include <stdexcept>

#include "interrogation/knowledge_state.h"
#include "interrogation/walk.h"
#include "profile/profile_state.h"
#include "record/session_record.h"

namespace vx::interrogation {

// How far an interrogation came: the complaint chosen (-1 for none), the
// lists accepted, and the walk if it ran.
struct SessionProgress {
  int complaint = -1;
  bool history_taken = false;
  bool symptoms_taken = false;
  const WalkResult* walk = nullptr;
};

// The record of an interrogation that ended at a diagnosis or a cancel.
record::SessionRecord DescribeSession(const KnowledgeState& ks, const profile::ProfileState& ps,
                                      const SessionProgress& s);

// Appends the record when a record file is kept; returns the error number
// of a record that could not be written, else 0.
int KeepRecord(const KnowledgeState& ks, const record::SessionRecord& r);

// What is wrong with a recorded complaint whose index does not name the
// complaint of that row ("" when it agrees, or when none was chosen).
std::string RecordedComplaintProblem(const record::SessionRecord& r);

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
