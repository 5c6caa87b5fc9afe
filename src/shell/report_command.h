// velthorix --report FILE [--last N]: the report of a record file on
// standard output; no terminal is needed.
#pragma once

#include <ostream>
#include <string>

namespace vx::shell {

// The file is read a line at a time and only the last `last` sessions
// are held (all are printed as they come when `last` is 0). Every text
// from the file is printed with its control bytes shown as \xNN. Returns
// the exit status: 0 when every line of the file was a session record,
// 1 when some were not (each is named on `err` with its line number), 2
// when the file cannot be opened or read.
int PrintReport(const std::string& path, int last, std::ostream& out, std::ostream& err);

}  // namespace vx::shell
