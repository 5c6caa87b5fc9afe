// velthorix --report FILE [--last N]: the report of a record file; no
// terminal is needed.
#pragma once

#include <string>

namespace vx::shell {

// Appends the pages to `out` and a line for each problem to `err`.
// Returns the exit status: 0 when every line of the file was a session
// record, 1 when some were not (each is named on `err`) or the file
// cannot be read.
int PrintReport(const std::string& path, int last, std::string& out, std::string& err);

}  // namespace vx::shell
