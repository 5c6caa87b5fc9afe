// The command line: where to keep the record of each interrogation, or
// which record file to print as a report instead of running.
#pragma once

#include <optional>
#include <string>

namespace vx::shell {

struct CommandLine {
  // --record FILE, else the VELTHORIX_RECORD variable; "" keeps none.
  std::string record_file;
  // --report FILE: print the report and exit, no terminal needed.
  std::optional<std::string> report_file;
  int last = 0;  // --last N: only the last N sessions; 0 for all
  std::string error;  // what is wrong with the command line, "" if nothing
};

// `record_variable` is the value of VELTHORIX_RECORD (nullptr if unset).
CommandLine ParseCommandLine(int argc, char** argv, const char* record_variable);

inline constexpr const char* kUsage =
    "usage: velthorix [--record FILE]\n"
    "       velthorix --report FILE [--last N]\n";

}  // namespace vx::shell
