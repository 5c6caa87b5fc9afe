#include "shell/command_line.h"

#include <getopt.h>

#include <charconv>
#include <string>
#include <string_view>

#include "os/data_file_names.h"

namespace vx::shell {

namespace {

enum OptionCode { kHelp = 1000, kVersion, kDataDir, kRecord, kReport, kLast };

const option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"data-dir", required_argument, nullptr, kDataDir},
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

// --help and --version win over running or reporting; the first of them
// given is what happens.
void Ask(CommandLine& line, CommandLine::Action action) {
  if (line.action != CommandLine::Action::Help && line.action != CommandLine::Action::Version) {
    line.action = action;
  }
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
      case kHelp: Ask(line, CommandLine::Action::Help); break;
      case kVersion: Ask(line, CommandLine::Action::Version); break;
      case kDataDir: line.data_dir = optarg; break;
      case kRecord:
        if (*optarg == '\0') return Bad("option '--record' needs a file name");
        line.record_file = optarg;
        break;
      case kReport:
        if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Report;
        line.report_file = optarg;
        break;
      case kLast: {
        const auto n = PositiveNumber(optarg);
        if (!n)
          return Bad(std::string("option '--last' needs a number from 1 up, not '") + optarg + "'");
        line.last = *n;
        last_given = true;
        break;
      }
      case ':': {
        const char* what = optopt == kDataDir ? "a directory"
                           : optopt == kLast  ? "a number"
                                              : "a file name";
        return Bad(std::string("option '") + argv[optind - 1] + "' needs " + what);
      }
      default: {
        // optopt holds a known long option's code when it was given a
        // value it takes none of, a short option's letter, or 0 for an
        // unknown long option (named only by its word).
        const std::string word = argv[optind - 1];
        if (optopt >= kHelp) return Bad("option '" + word + "' takes no value");
        const std::string name = optopt != 0 ? std::string("-") + static_cast<char>(optopt) : word;
        return Bad("unknown option '" + name + "'");
      }
    }
  }
  if (optind < argc) return Bad(std::string("unexpected argument '") + argv[optind] + "'");
  if (last_given && line.report_file.empty()) return Bad("option '--last' goes with '--report'");
  return line;
}

std::string RecordFileOf(const CommandLine& line, const char* variable) {
  if (line.record_file) return *line.record_file;
  return variable ? variable : "";
}

namespace {

std::string DataFileList() {
  std::string list;
  for (const char* name : os::kKnowledgeFiles) list += std::string(name) + ", ";
  return list + os::kHelpFile;
}

}  // namespace

std::string UsageText() {
  return "Usage: velthorix [--data-dir DIR] [--record FILE]\n"
         "       velthorix --report FILE [--last N]\n"
         "       velthorix --help | --version\n"
         "\n"
         "A text-mode medical interrogation program on an 80 x 25 screen. It gives\n"
         "possible diagnoses for discussion with a doctor, never a diagnosis.\n"
         "\n"
         "  --data-dir DIR  read the data files from DIR (which must hold them all)\n"
         "  --record FILE   append a record of each interrogation to FILE (health\n"
         "                  data: the file is readable by its owner only); the\n"
         "                  VELTHORIX_RECORD variable names the file when this is\n"
         "                  not given\n"
         "  --report FILE   print the sessions recorded in FILE, a page each, and exit\n"
         "  --last N        with --report: only the last N sessions\n"
         "  --help          show this text and exit\n"
         "  --version       show the version and the knowledge edition and exit\n"
         "\n"
         "The data files (" +
         DataFileList() +
         ") are read from DIR,\n"
         "else from $VELTHORIX_DATA (either must hold them all), else from the first\n"
         "of the current directory and share/velthorix beside the installed program\n"
         "that holds them.\n"
         "\n"
         "Exit status: 0 after Quit; 1 not a terminal, or one that cannot move its\n"
         "cursor, or with --report a line that is not a record; 2 a data or device\n"
         "error, a record file refused, a bad option, or with --report a file that\n"
         "cannot be read; 128+n ended by signal n.\n";
}

}  // namespace vx::shell
