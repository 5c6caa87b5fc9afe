// The paged help viewer: one topic of VX100D.HLP per screen, with Next,
// Back and Main navigation, numbered choices and printing.
#pragma once

namespace vx {
struct Program;
}

namespace vx::help {

// Shows help from `topic` (0-34) until the reader leaves; quit_flag 1
// offers <Q>uit on every page, any other value only on the last page of a
// sequence (link 99). Arms the error trap: a missing help file (53), a
// topic without its end line (62), a topic that does not exist (63) or a
// printer failure abandons the viewer through it.
void ShowHelp(Program& p, int topic, int quit_flag);

// Clears the text rows 4-22 to normal colours.
void ClearHelpText(Program& p);

}  // namespace vx::help
