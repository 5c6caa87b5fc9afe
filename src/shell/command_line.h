// The command line: --help, --version and --data-dir DIR, read with
// getopt_long. The program takes no other arguments.
#pragma once

#include <optional>
#include <string>

namespace vx::shell {

struct CommandLine {
  enum class Action { Run, Help, Version, BadUsage };
  Action action = Action::Run;
  std::optional<std::string> data_dir;
  // For BadUsage: what was wrong, as one line ("unknown option '--x'").
  std::string error;
};

CommandLine ParseCommandLine(int argc, char* argv[]);

// The usage text --help prints, ending in a line end.
std::string UsageText();

// The version line of --version and the About box's version.
inline constexpr const char* kVersionLine = "velthorix 1.00D";

// The exit statuses, as the usage text and the manual page give them.
namespace exit_status {
inline constexpr int Ok = 0, NotATerminal = 1, DataOrDevice = 2, BadUsage = 2,
                     SignalBase = 128;
}

}  // namespace vx::shell
