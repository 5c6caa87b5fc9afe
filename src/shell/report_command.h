// velthorix --report FILE [--last N]: the report of a record file; no
// terminal is needed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vx::shell {

// Where the report's text goes, a piece at a time; false when it cannot be
// written (a closed pipe, a full disk).
using TextSink = std::function<bool(std::string_view)>;

// Writes a page for each session of the record file to `out` as the file
// is read (with `last` > 0, only the last `last` sessions, kept as they
// come), and a line for each problem to `err`, every text from the file
// with its controls shown as \xNN. Returns the exit status: 0 when every
// line of the file was a session record, 1 when some were not (each is
// named on `err` with its line number) or the pages could not be written,
// 2 when the file cannot be opened or read.
int PrintReport(const std::string& path, int last, const TextSink& out, const TextSink& err);

// The same into two strings, for a caller that wants the whole text.
int PrintReport(const std::string& path, int last, std::string& out, std::string& err);

}  // namespace vx::shell
