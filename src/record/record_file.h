// Reading a file of session records back, one JSON line each, a line at a
// time, so that memory stays bounded whatever the file holds. A line that
// is not a record (a write cut short, a line too long to be one) is named
// by its number and skipped, so one bad line never hides the others.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "record/session_record.h"

namespace vx::record {

// No record comes near this; a longer line is skipped unread.
inline constexpr std::size_t kMaxRecordLine = std::size_t{64} << 10;

// The file cannot be opened or read: "FILE: reason".
class RecordFileUnreadable : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a caller finds wrong with a record the line holds ("" for nothing).
using RecordCheck = std::function<std::string(const SessionRecord&)>;

// Calls `on_session` with each record in order and `on_problem` with
// "FILE:LINE: what is wrong" for each line that is not one (or that
// `check` finds wrong). Throws RecordFileUnreadable.
void ReadRecords(const std::string& path, const std::function<void(SessionRecord&&)>& on_session,
                 const std::function<void(const std::string&)>& on_problem,
                 const RecordCheck& check = {});

struct RecordFile {
  std::vector<SessionRecord> sessions;
  std::vector<std::string> problems;  // "FILE:LINE: what is wrong"
};

// The whole file at once, for small files (tests, benchmarks).
RecordFile ReadRecordFile(const std::string& path);

}  // namespace vx::record
