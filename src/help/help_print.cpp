#include "help/help_print.h"

#include <string>

#include "os/device_error.h"
#include "os/printer.h"
#include "screen/boxes.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"

namespace vx::help {

namespace {

constexpr int kFirstPrintedRow = 3;
constexpr int kLastPrintedRow = 22;
constexpr int kPrintedColumns = 79;

std::string RowText(screen::Screen& s, int row) {
  std::string line;
  for (int column = 1; column <= kPrintedColumns; ++column) {
    line += static_cast<char>(s.console.CharAt(row, column));
  }
  return line;
}

os::Printer& ThePrinter(os::Printer* printer) {
  if (printer == nullptr) {
    throw os::DeviceError(os::err::DeviceUnavailable, "printer");
  }
  return *printer;
}

}  // namespace

void PrintHelpPage(screen::Screen& s, os::Printer* printer) {
  if (screen::ConfirmBox(s, "Print", "Prepare printer.") == screen::Outcome::Cancelled) return;
  screen::TransientBox(s, "Printing...");
  for (int row = kFirstPrintedRow; row <= kLastPrintedRow; ++row) {
    // The notice covers rows 10-12: it goes before they are read, and the
    // second one comes up over them once they are printed.
    if (row == 10) screen::CloseTransientBox(s);
    if (row == 13) screen::TransientBox(s, "One moment, please...");
    const std::string line = RowText(s, row);
    // The printer may keep the program waiting: the notices must be on
    // the terminal meanwhile, not only in the console.
    s.keyboard.ShowScreen();
    ThePrinter(printer).SendLine(line);
  }
  s.keyboard.ShowScreen();
  ThePrinter(printer).SendFormFeed();
  screen::CloseTransientBox(s);
  screen::TimedNotice(s, "Done!");
}

}  // namespace vx::help
