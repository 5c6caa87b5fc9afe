// The paged help viewer.
#pragma once

namespace vx {
struct Program;
}

namespace vx::help {

// Shows help from `topic`; quit_flag 1 offers <Q>uit on every page.
void ShowHelp(Program& p, int topic, int quit_flag);

}  // namespace vx::help
