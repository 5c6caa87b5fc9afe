#include "shell/command_line.h"

#include <getopt.h>

#include <charconv>
#include <string_view>

namespace vx::shell {

namespace {

enum OptionCode { kRecord = 1000, kReport, kLast };

const option kOptions[] = {
    {"record", required_argument, nullptr, kRecord},
    {"report", required_argument, nullptr, kReport},
    {"last", required_argument, nullptr, kLast},
    {nullptr, 0, nullptr, 0},
};

std::optional<int> PositiveNumber(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 1) return std::nullopt;
  return n;
}

CommandLine Bad(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::BadUsage;
  line.error = std::move(error);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  CommandLine line;
  bool last_given = false;
  // The caller says what went wrong, with the usage; getopt stays quiet.
  opterr = 0;
  optind = 0;  // a fresh scan, also when parsed more than once
  int code;
  // The leading ':' reports a missing argument as ':' rather than '?'.
  while ((code = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1) {
    switch (code) {
      case kRecord:
        if (*optarg == '\0') return Bad("option '--record' needs a file name");
        line.record_file = optarg;
        break;
      case kReport:
        line.action = CommandLine::Action::Report;
        line.report_file = optarg;
        break;
      case kLast: {
        const auto n = PositiveNumber(optarg);
        if (!n) return Bad(std::string("option '--last' needs a number from 1 up, not '") + optarg + "'");
        line.last = *n;
        last_given = true;
        break;
      }
      case ':':
        return Bad(std::string("option '") + argv[optind - 1] + "' needs a value");
      default:
        return Bad(std::string("unknown option '") + argv[optind - 1] + "'");
    }
  }
  if (optind < argc) return Bad(std::string("unexpected argument '") + argv[optind] + "'");
  if (last_given && line.action != CommandLine::Action::Report) {
    return Bad("option '--last' goes with '--report'");
  }
  return line;
}

std::string RecordFileOf(const CommandLine& line, const char* variable) {
  if (line.record_file) return *line.record_file;
  return variable ? variable : "";
}

std::string UsageText() {
  return "Usage: velthorix [--record FILE]\n"
         "       velthorix --report FILE [--last N]\n"
         "\n"
         "  --record FILE   append a record of each interrogation to FILE (health\n"
         "                  data: the file is readable by its owner only); the\n"
         "                  VELTHORIX_RECORD variable names the file when this is\n"
         "                  not given\n"
         "  --report FILE   print the sessions recorded in FILE, a page each, and exit\n"
         "  --last N        with --report: only the last N sessions\n";
}

}  // namespace vx::shell
