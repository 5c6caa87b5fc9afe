// Whether the terminal can address its cursor. The screen is drawn by
// moving the cursor to cells; a terminal that cannot (TERM=dumb, or a
// terminfo entry without `cup`) would show nothing useful, so the program
// says so and ends before taking it.
#pragma once

#include <string>

namespace vx::terminal {

// Empty when the terminal named by TERM can move its cursor to a row and
// column, or when its type is unknown (taking the terminal reports that);
// otherwise the one-line reason.
std::string CursorAddressingProblem();

}  // namespace vx::terminal
