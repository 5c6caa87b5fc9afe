// velthorix --report FILE [--last N]: the report of a record file on
// standard output; no terminal is needed.
#pragma once

#include <ostream>
#include <string>

namespace vx::shell {

// Returns the exit status: 0 when every line of the file was a session
// record, 1 when some were not (each is named on `err`) or the file
// cannot be read.
int PrintReport(const std::string& path, int last, std::ostream& out, std::ostream& err);

}  // namespace vx::shell
