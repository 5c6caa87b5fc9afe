// Printing the help page on screen.
#pragma once

#include "screen/screen.h"

namespace vx::os {
class Printer;
}

namespace vx::help {

// After the operator confirms, sends rows 3-22 (columns 1-79: the title
// and the text, not the key bar) to the printer as 20 lines and a form
// feed, with progress notices, then "Done!" for two seconds (a key ends
// that pause and is left for the viewer).
void PrintHelpPage(screen::Screen& s, os::Printer* printer);

}  // namespace vx::help
