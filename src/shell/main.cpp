// Velthorix: start-up, the terminal, and the way out.
#include <unistd.h>

#include <clocale>
#include <exception>

#include "os/device_error.h"
#include "os/error_output.h"
#include "os/printer.h"
#include "os/system.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "terminal/console.h"
#include "terminal/curses_terminal.h"
#include "terminal/keyboard.h"

int main() {
  using namespace vx;
  std::setlocale(LC_ALL, "");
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
