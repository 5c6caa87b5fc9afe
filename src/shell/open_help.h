// The way into the help viewer from the menus and start-up.
#pragma once

namespace vx {
struct Program;
}

namespace vx::shell {

// Makes the start directory current again (a DOS shell may have left
// another one current; the help file itself is opened by its full path in
// the data directory), arms the error trap, shows help from `topic` (see
// help::ShowHelp) over the menus and, once the reader leaves, puts them
// and the subject line back.
void OpenHelp(Program& p, int topic, int quit_flag);

}  // namespace vx::shell
