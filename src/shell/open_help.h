// The way into the help viewer from the menus and start-up.
#pragma once

namespace vx {
struct Program;
}

namespace vx::shell {

// Makes the start directory current (the help file lies there), arms the
// error trap, shows help from `topic` (see help::ShowHelp) over the menus
// and, once the reader leaves, puts them and the subject line back.
void OpenHelp(Program& p, int topic, int quit_flag);

}  // namespace vx::shell
