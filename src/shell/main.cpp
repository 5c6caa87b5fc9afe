// Velthorix: the command line, start-up, the terminal, and the way out.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "knowledge/knowledge_edition.h"
#include "os/data_dir.h"
#include "os/descriptor_write.h"
#include "os/device_error.h"
#include "os/error_output.h"
#include "os/printer.h"
#include "os/system.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "shell/report_command.h"
#include "terminal/console.h"
#include "terminal/curses_terminal.h"
#include "terminal/cursor_addressing.h"
#include "terminal/keyboard.h"

namespace {

// A relative record file is taken from the directory the program was
// started in, wherever the program later works.
std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.string();
}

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
    std::printf("knowledge edition %s\n", knowledge::KnowledgeEdition(dir).c_str());
  } catch (const os::DeviceError& e) {
    os::ReportOnStandardError(os::FatalReportText(e));
    return status::DataOrDevice;
  }
  return status::Ok;
}

// --report: the pages on standard output, the problems on standard error.
// Output that cannot be written (a closed pipe) is a failure too.
int PrintReport(const std::string& path, int last) {
  return shell::PrintReport(
      path, last, [](std::string_view text) { return os::WriteFully(STDOUT_FILENO, text); },
      [](std::string_view text) { return os::WriteFully(STDERR_FILENO, text); });
}

}  // namespace

int main(int argc, char* argv[]) {
  std::setlocale(LC_ALL, "");
  const shell::CommandLine line = shell::ParseCommandLine(argc, argv);
  switch (line.action) {
    case shell::CommandLine::Action::BadUsage:
      os::ReportOnStandardError(line.error);
      std::fputs(shell::UsageText().c_str(), stderr);
      return status::BadUsage;
    case shell::CommandLine::Action::Help:
      std::fputs(shell::UsageText().c_str(), stdout);
      return status::Ok;
    case shell::CommandLine::Action::Version:
      return PrintVersion(os::DataDirSourcesOfProcess(line.data_dir));
    case shell::CommandLine::Action::Report: return PrintReport(line.report_file, line.last);
    case shell::CommandLine::Action::Run: break;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    os::ReportOnStandardError("standard input and output must be a terminal");
    return status::NotATerminal;
  }
  if (const std::string problem = terminal::CursorAddressingProblem(); !problem.empty()) {
    os::ReportOnStandardError(problem);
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
    program.knowledge.RecordFile =
        AbsolutePath(shell::RecordFileOf(line, std::getenv("VELTHORIX_RECORD")));
    shell::RunProgram(program);
    terminal.Present(console);
  } catch (const os::DeviceError& e) {
    os::ReportOnStandardError(os::FatalReportText(e));
    return status::DataOrDevice;
  } catch (const terminal::TerminationRequested& e) {
    return status::SignalBase + e.signal_number();
  } catch (const terminal::TerminalGone&) {
    return status::NotATerminal;
  } catch (const std::exception& e) {
    // Anything else (an unknown terminal type, say) is reported once the
    // terminal is given back, instead of aborting with it still taken.
    os::ReportOnStandardError(e.what());
    return status::NotATerminal;
  }
  return status::Ok;
}
