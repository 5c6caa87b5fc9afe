// Velthorix: the command line, start-up, the terminal, and the way out.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>

#include "interrogation/knowledge_edition.h"
#include "platform/console.h"
#include "platform/cursor_addressing.h"
#include "platform/curses_terminal.h"
#include "platform/data_dir.h"
#include "platform/device_error.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "program.h"
#include "shell/command_line.h"
#include "shell/program_run.h"

namespace {

using namespace vx;
namespace status = shell::exit_status;

// --version: the version and the edition of the knowledge that a run in
// this place would use.
int PrintVersion(const platform::DataDirSources& sources) {
  std::printf("%s\n", shell::kVersionLine);
  std::fflush(stdout);
  try {
    platform::PosixSystem system;
    const std::string dir =
        platform::FindDataDir(platform::DataDirCandidates(sources, system.CurrentDirectory()));
    std::printf("knowledge edition %s\n", interrogation::KnowledgeEdition(dir).c_str());
  } catch (const platform::DeviceError& e) {
    std::fprintf(stderr, "velthorix: %s\n", e.what());
    return status::DataOrDevice;
  }
  return status::Ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::setlocale(LC_ALL, "");
  const shell::CommandLine line = shell::ParseCommandLine(argc, argv);
  switch (line.action) {
    case shell::CommandLine::Action::BadUsage:
      std::fprintf(stderr, "velthorix: %s\n%s", line.error.c_str(), shell::UsageText().c_str());
      return status::BadUsage;
    case shell::CommandLine::Action::Help:
      std::fputs(shell::UsageText().c_str(), stdout);
      return status::Ok;
    case shell::CommandLine::Action::Version:
      return PrintVersion(platform::DataDirSourcesOfProcess(line.data_dir));
    case shell::CommandLine::Action::Run:
      break;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "velthorix: standard input and output must be a terminal\n");
    return status::NotATerminal;
  }
  if (const std::string problem = platform::CursorAddressingProblem(); !problem.empty()) {
    std::fprintf(stderr, "velthorix: %s\n", problem.c_str());
    return status::NotATerminal;
  }
  // Every object that holds the terminal lives inside the try block, so
  // the terminal is given back before any report is printed.
  try {
    platform::CursesTerminal terminal;
    platform::Console console;
    platform::Keyboard keyboard(terminal, console);
    platform::PosixSystem system;
    platform::SpoolerPrinter printer;
    Program program(console, keyboard, system);
    program.printer = &printer;
    program.DataSources = platform::DataDirSourcesOfProcess(line.data_dir);
    shell::RunProgram(program);
    terminal.Present(console);
  } catch (const platform::DeviceError& e) {
    std::fprintf(stderr, "velthorix: %s\n", e.what());
    return status::DataOrDevice;
  } catch (const platform::TerminationRequested& e) {
    return status::SignalBase + e.signal_number();
  } catch (const platform::TerminalGone&) {
    return status::NotATerminal;
  } catch (const std::exception& e) {
    // Anything else (an unknown terminal type, say) is reported once the
    // terminal is given back, instead of aborting with it still taken.
    std::fprintf(stderr, "velthorix: %s\n", e.what());
    return status::NotATerminal;
  }
  return status::Ok;
}
