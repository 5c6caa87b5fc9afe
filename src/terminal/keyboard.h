// Key reading for the program: keys typed ahead stay in order and waits
// block (an idle program uses no CPU).
#pragma once

#include <deque>
#include <functional>

#include "terminal/console.h"
#include "terminal/keys.h"
#include "terminal/terminal.h"

namespace vx::terminal {

class Keyboard {
 public:
  Keyboard(Terminal& terminal, Console& console) : terminal_(terminal), console_(console) {}

  // Presents the screen, then waits for the next key.
  Key ReadKey();

  // Pauses for whole seconds; a key press ends the pause early and stays
  // to be read by the next ReadKey.
  void Pause(int seconds);

  // Drops every key typed and not yet read. Only the diagnosis's prompt
  // does this; everywhere else keys typed ahead are taken in order.
  void DiscardTypeahead() {
    typeahead_.clear();
    terminal_.DiscardTypedAhead();
  }

  void Bell() { terminal_.Bell(); }
  // Brings the terminal up to date with the console, for a wait that is
  // not a wait for a key (the printer).
  void ShowScreen() { terminal_.Present(console_); }

  // Shows the screen as it stands, then hands the terminal to a child
  // program for as long as `child` runs and takes it back afterwards,
  // also when `child` throws. Nothing reads the terminal meanwhile.
  void LendTerminal(const std::function<void()>& child);

 private:
  Terminal& terminal_;
  Console& console_;
  std::deque<Key> typeahead_;
};

}  // namespace vx::terminal
