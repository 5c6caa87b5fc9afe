// The paged help viewer: one topic of VX100D.HLP per screen, with Next,
// Back and Main navigation, numbered choices and printing.
#pragma once

#include "help/help_state.h"
#include "screen/screen.h"

namespace vx::os {
class Printer;
}

namespace vx::help {

// Shows help from `topic` (0-34) until the reader leaves; quit_flag 1
// offers <Q>uit on every page, any other value only on the last page of a
// sequence (link 99). A missing help file (53), a topic without its end
// line (62), a topic that does not exist (63) or a printer failure (no
// printer: 68) abandons the viewer with a DeviceError. Leaves rows 3-24
// blank: the menus under it and the subject line are the caller's to put
// back.
void ShowHelp(screen::Screen& s, HelpState& hs, os::Printer* printer, int topic, int quit_flag);

// Clears the text rows 4-22 to normal colours.
void ClearHelpText(screen::Screen& s);

}  // namespace vx::help
