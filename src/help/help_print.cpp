#include "help/help_print.h"

#include <string>

#include "os/device_error.h"
#include "program.h"
#include "screen/boxes.h"

namespace vx::help {

namespace {

constexpr int kFirstPrintedRow = 3;
constexpr int kLastPrintedRow = 22;
constexpr int kPrintedColumns = 79;

std::string RowText(Program& p, int row) {
  std::string line;
  for (int column = 1; column <= kPrintedColumns; ++column) {
    line += static_cast<char>(p.console.CharAt(row, column));
  }
  return line;
}

os::Printer& ThePrinter(Program& p) {
  if (p.printer == nullptr) {
    throw os::DeviceError(os::err::DeviceUnavailable, "printer");
  }
  return *p.printer;
}

}  // namespace

void PrintHelpPage(Program& p) {
  screen::ConfirmBox(p, "Print", "Prepare printer.");
  if (!p.kit.ConfirmResult) return;
  screen::TransientBox(p, "Printing...");
  for (int row = kFirstPrintedRow; row <= kLastPrintedRow; ++row) {
    // The notice covers rows 10-12: it goes before they are read, and the
    // second one comes up over them once they are printed.
    if (row == 10) screen::CloseTransientBox(p);
    if (row == 13) screen::TransientBox(p, "One moment, please...");
    ThePrinter(p).SendLine(RowText(p, row));
  }
  ThePrinter(p).SendFormFeed();
  screen::CloseTransientBox(p);
  screen::TransientBox(p, "Done!");
  p.keyboard.Pause(2);
  screen::CloseTransientBox(p);
}

}  // namespace vx::help
