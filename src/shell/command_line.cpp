#include "shell/command_line.h"

#include <getopt.h>

namespace vx::shell {

namespace {

enum OptionCode { kHelp = 1000, kVersion, kDataDir };

const option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"data-dir", required_argument, nullptr, kDataDir},
    {nullptr, 0, nullptr, 0},
};

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  CommandLine line;
  // The caller says what went wrong, with the usage; getopt stays quiet.
  opterr = 0;
  optind = 0;  // a fresh scan, also when parsed more than once
  int code;
  // The leading ':' reports a missing argument as ':' rather than '?'.
  while ((code = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1) {
    switch (code) {
      case kHelp:
        if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Help;
        break;
      case kVersion:
        if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Version;
        break;
      case kDataDir:
        line.data_dir = optarg;
        break;
      case ':':
        return {CommandLine::Action::BadUsage, {},
                std::string("option '") + argv[optind - 1] + "' needs a directory"};
      default: {
        // optopt holds a known long option's code when it was given a
        // value it takes none of, a short option's letter, or 0 for an
        // unknown long option (named only by its word).
        const std::string word = argv[optind - 1];
        if (optopt >= kHelp) {
          return {CommandLine::Action::BadUsage, {}, "option '" + word + "' takes no value"};
        }
        const std::string name =
            optopt != 0 ? std::string("-") + static_cast<char>(optopt) : word;
        return {CommandLine::Action::BadUsage, {}, "unknown option '" + name + "'"};
      }
    }
  }
  if (optind < argc) {
    return {CommandLine::Action::BadUsage, {},
            std::string("unexpected argument '") + argv[optind] + "'"};
  }
  return line;
}

std::string UsageText() {
  return "Usage: velthorix [--data-dir DIR]\n"
         "       velthorix --help | --version\n"
         "\n"
         "A text-mode medical interrogation program on an 80 x 25 screen. It gives\n"
         "possible diagnoses for discussion with a doctor, never a diagnosis.\n"
         "\n"
         "  --data-dir DIR  look for the data files in DIR first\n"
         "  --help          show this text and exit\n"
         "  --version       show the version and the knowledge edition and exit\n"
         "\n"
         "The data files (HW.TBL, Q.DAT, A.DAT, M.DAT, VX100D.HLP) are read from the\n"
         "first directory that holds them: DIR, $VELTHORIX_DATA, the current\n"
         "directory, then share/velthorix beside the installed program.\n"
         "\n"
         "Exit status: 0 after Quit; 1 not a terminal, or one that cannot move its\n"
         "cursor; 2 a data or device error, or a bad option; 128+n ended by signal n.\n";
}

}  // namespace vx::shell
