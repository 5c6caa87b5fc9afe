// Velthorix: start-up, the terminal, and the way out.
#include <unistd.h>

#include <clocale>
#include <exception>

#include "platform/console.h"
#include "platform/curses_terminal.h"
#include "platform/device_error.h"
#include "platform/error_output.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "program.h"
#include "shell/program_run.h"

int main() {
  using namespace vx;
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    platform::ReportOnStandardError("standard input and output must be a terminal");
    return 1;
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
    shell::RunProgram(program);
    terminal.Present(console);
  } catch (const platform::DeviceError& e) {
    platform::ReportOnStandardError(platform::FatalReportText(e));
    return 2;
  } catch (const platform::TerminationRequested& e) {
    return 128 + e.signal_number();
  } catch (const platform::TerminalGone&) {
    return 1;
  } catch (const std::exception& e) {
    // Anything else (an unknown terminal type, say) is reported once the
    // terminal is given back, instead of aborting with it still taken.
    platform::ReportOnStandardError(e.what());
    return 1;
  }
  return 0;
}
