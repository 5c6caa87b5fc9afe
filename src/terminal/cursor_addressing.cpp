#include "terminal/cursor_addressing.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace vx::terminal {

std::string CursorAddressingProblem() {
  int status = 0;
  // Reads the terminfo entry only; nothing is written to the terminal.
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return {};
  const char* cup = tigetstr("cup");
  // tigetstr answers (char*)-1 for a name that is no string capability.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (addressable) return {};
  const char* term = std::getenv("TERM");
  return std::string("the terminal (TERM=") + (term ? term : "") +
         ") cannot move its cursor to draw the screen";
}

}  // namespace vx::terminal
