// Reading a file of session records back, one JSON line each. A line that
// is not a record (a write cut short by a full disk, say) is named by its
// number and skipped, so one bad line never hides the others.
#pragma once

#include <string>
#include <vector>

#include "record/session_record.h"

namespace vx::record {

struct RecordFile {
  std::vector<SessionRecord> sessions;
  std::vector<std::string> problems;  // "FILE:LINE: what is wrong"
};

// Throws std::runtime_error naming the file when it cannot be read.
RecordFile ReadRecordFile(const std::string& path);

}  // namespace vx::record
