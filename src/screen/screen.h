// What the screen kit draws on and reads from: the console, the keyboard
// and the kit's own state. Every screen/ operation is handed this, never
// the whole program.
#pragma once

#include "screen/screen_kit.h"

namespace vx::terminal {
class Console;
class Keyboard;
}  // namespace vx::terminal

namespace vx::screen {

struct Screen {
  terminal::Console& console;
  terminal::Keyboard& keyboard;
  ScreenKit& kit;
};

}  // namespace vx::screen
