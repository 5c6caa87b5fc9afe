// Velthorix: the command line, start-up, the terminal, and the way out.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>

#include "interrogation/knowledge_edition.h"
#include "os/data_dir.h"
#include "os/device_error.h"
#include "os/printer.h"
#include "os/system.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "terminal/console.h"
#include "terminal/cursor_addressing.h"
#include "terminal/curses_terminal.h"
#include "terminal/keyboard.h"

namespace {

using namespace vx;
namespace status = shell::exit_status;

// --version: the version and the edition of the knowledge that a run in
// this place would use.
int PrintVersion(const os::DataDirSources& sources) {
  std::printf("%s\n", shell::kVersionLine);
  std::fflush(stdout);
  try {
    os::PosixSystem system;
    const std::string dir =
        os::FindDataDir(os::DataDirCandidates(sources, system.CurrentDirectory()));
    std::printf("knowledge edition %s\n", interrogation::KnowledgeEdition(dir).c_str());
  } catch (const os::DeviceError& e) {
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
      return PrintVersion(os::DataDirSourcesOfProcess(line.data_dir));
    case shell::CommandLine::Action::Run:
      break;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "velthorix: standard input and output must be a terminal\n");
    return status::NotATerminal;
  }
  if (const std::string problem = terminal::CursorAddressingProblem(); !problem.empty()) {
    std::fprintf(stderr, "velthorix: %s\n", problem.c_str());
    return status::NotATerminal;
  }
  // Every object that holds the terminal lives inside the try block, so
  // the terminal is given back before any report is printed.
  try {
    terminal::CursesTerminal terminal;
    terminal::Console console;
    terminal::Keyboard keyboard(terminal, console);
    os::PosixSystem system;
    os::SpoolerPrinter printer;
    Program program(console, keyboard, system);
    program.printer = &printer;
    program.shell.DataSources = os::DataDirSourcesOfProcess(line.data_dir);
    shell::RunProgram(program);
    terminal.Present(console);
  } catch (const os::DeviceError& e) {
    std::fprintf(stderr, "velthorix: %s\n", e.what());
    return status::DataOrDevice;
  } catch (const terminal::TerminationRequested& e) {
    return status::SignalBase + e.signal_number();
  } catch (const terminal::TerminalGone&) {
    return status::NotATerminal;
  } catch (const std::exception& e) {
    // Anything else (an unknown terminal type, say) is reported once the
    // terminal is given back, instead of aborting with it still taken.
    std::fprintf(stderr, "velthorix: %s\n", e.what());
    return status::NotATerminal;
  }
  return status::Ok;
}
