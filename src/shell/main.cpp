// Velthorix: start-up, the terminal, and the way out.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <iostream>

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

}  // namespace

int main(int argc, char** argv) {
  using namespace vx;
  std::setlocale(LC_ALL, "");
  const shell::CommandLine command_line = shell::ParseCommandLine(argc, argv);
  switch (command_line.action) {
    case shell::CommandLine::Action::BadUsage:
      os::ReportOnStandardError(command_line.error);
      std::fputs(shell::UsageText().c_str(), stderr);
      return 2;
    case shell::CommandLine::Action::Report:
      return shell::PrintReport(command_line.report_file, command_line.last, std::cout, std::cerr);
    case shell::CommandLine::Action::Run:
      break;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    os::ReportOnStandardError("standard input and output must be a terminal");
    return 1;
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
    program.knowledge.RecordFile =
        AbsolutePath(shell::RecordFileOf(command_line, std::getenv("VELTHORIX_RECORD")));
    shell::RunProgram(program);
    terminal.Present(console);
  } catch (const os::DeviceError& e) {
    os::ReportOnStandardError(os::FatalReportText(e));
    return 2;
  } catch (const terminal::TerminationRequested& e) {
    return 128 + e.signal_number();
  } catch (const terminal::TerminalGone&) {
    return 1;
  } catch (const std::exception& e) {
    // Anything else (an unknown terminal type, say) is reported once the
    // terminal is given back, instead of aborting with it still taken.
    os::ReportOnStandardError(e.what());
    return 1;
  }
  return 0;
}
