// The TOP menu and its four submenus: each head draws its box in full,
// takes a choice and runs the chosen operation.
#pragma once

#include "shell/heads.h"

namespace vx {
struct Program;
}

namespace vx::shell {

// Runs one menu head and returns the head that comes next.
Head RunHead(Program& p, Head head);

}  // namespace vx::shell
