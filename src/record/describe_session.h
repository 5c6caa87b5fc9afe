// The record of an interrogation built from what happened: the subject as
// entered, the lists as accepted and the walk's path as it was walked.
// The program and vxknow's case book both build their records here, so a
// record says the same whoever made it.
#pragma once

#include <string>

#include "knowledge/knowledge_base.h"
#include "knowledge/subject.h"
#include "knowledge/units.h"
#include "knowledge/walk.h"
#include "record/session_record.h"

namespace vx::record {

// How far an interrogation came and what it was told. The subject's flag
// sets are read only for the lists accepted.
struct SessionTaken {
  std::string date;     // local time, ISO 8601 with the offset from UTC
  std::string edition;  // the digest of the knowledge the walk used
  const knowledge::SubjectProfile* subject = nullptr;
  knowledge::UnitSystem units = knowledge::UnitSystem::English;
  int complaint = -1;  // -1: cancelled at the complaint list
  bool history_taken = false;
  bool symptoms_taken = false;
  const knowledge::WalkResult* walk = nullptr;  // none if the walk did not run
};

// The record of an interrogation that ended at a diagnosis or a cancel;
// the texts of the complaint, the questions and the diagnosis are `kb`'s.
SessionRecord DescribeSession(const knowledge::KnowledgeBase& kb, const SessionTaken& s);

// What is wrong with a recorded complaint whose index does not name the
// complaint of that row of the built-in list ("" when it agrees, or when
// none was chosen).
std::string RecordedComplaintProblem(const SessionRecord& r);

}  // namespace vx::record
