// The command line, read with getopt_long: --record FILE keeps a record of
// each interrogation; --report FILE [--last N] prints recorded sessions
// instead of running.
#pragma once

#include <optional>
#include <string>

namespace vx::shell {

struct CommandLine {
  enum class Action { Run, Report, BadUsage };
  Action action = Action::Run;
  std::optional<std::string> record_file;  // --record FILE
  std::string report_file;                 // --report FILE
  int last = 0;  // --last N: only the last N sessions; 0 for all
  // For BadUsage: what was wrong, as one line ("unknown option '--x'").
  std::string error;
};

CommandLine ParseCommandLine(int argc, char* argv[]);

// The file a run keeps its records in: --record FILE, else the value of
// VELTHORIX_RECORD (`variable`, nullptr when unset); "" keeps none.
std::string RecordFileOf(const CommandLine& line, const char* variable);

// The usage text, ending in a line end.
std::string UsageText();

}  // namespace vx::shell
