#include "shell/command_line.h"

#include <getopt.h>

#include <charconv>
#include <string_view>

namespace vx::shell {

namespace {

enum Option : int { kRecord = 'r', kReport = 'p', kLast = 'l' };

constexpr option kOptions[] = {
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

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv, const char* record_variable) {
  CommandLine c;
  if (record_variable) c.record_file = record_variable;
  std::optional<std::string> record_option;
  bool last_given = false;
  optind = 0;  // a fresh scan, also when called more than once
  opterr = 0;  // the caller reports the error once, with the usage
  for (int o; (o = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1;) {
    switch (o) {
      case kRecord: record_option = optarg; break;
      case kReport: c.report_file = optarg; break;
      case kLast:
        last_given = true;
        if (const auto n = PositiveNumber(optarg)) {
          c.last = *n;
        } else {
          c.error = std::string("--last needs a whole number of sessions from 1 up, not \"") +
                    optarg + "\"";
        }
        break;
      case ':': c.error = std::string(argv[optind - 1]) + " needs a value"; break;
      default: c.error = std::string("unknown option ") + argv[optind - 1]; break;
    }
    if (!c.error.empty()) return c;
  }
  if (optind < argc) {
    c.error = std::string("unexpected argument \"") + argv[optind] + "\"";
  } else if (last_given && !c.report_file) {
    c.error = "--last goes with --report";
  } else if (record_option && record_option->empty()) {
    c.error = "--record needs a file name";
  }
  if (record_option) c.record_file = *record_option;
  return c;
}

}  // namespace vx::shell
