// The command line, read with getopt_long: --help, --version, --data-dir DIR,
// --record FILE (a record of each interrogation) and --report FILE
// [--last N] (print recorded sessions instead of running). The program
// takes no other arguments.
#pragma once

#include <optional>
#include <string>

#include "velthorix_version.h"

namespace vx::shell {

struct CommandLine {
  enum class Action { Run, Help, Version, Report, BadUsage };
  Action action = Action::Run;
  std::optional<std::string> data_dir;     // --data-dir DIR
  std::optional<std::string> record_file;  // --record FILE
  std::string report_file;                 // --report FILE
  int last = 0;                            // --last N: only the last N sessions; 0 for all
  // For BadUsage: what was wrong, as one line ("unknown option '--x'").
  std::string error;
};

CommandLine ParseCommandLine(int argc, char* argv[]);

// The file a run keeps its records in: --record FILE, else the value of
// VELTHORIX_RECORD (`variable`, nullptr when unset); "" keeps none.
std::string RecordFileOf(const CommandLine& line, const char* variable);

// The usage text --help prints, ending in a line end.
std::string UsageText();

// The version line of --version and the About box's version.
inline constexpr const char* kVersionLine = "velthorix " VX_VERSION;

// The exit statuses, as the usage text and the manual page give them.
namespace exit_status {
inline constexpr int Ok = 0, NotATerminal = 1, DataOrDevice = 2, BadUsage = 2, SignalBase = 128;
}

}  // namespace vx::shell
