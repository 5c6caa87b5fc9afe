// Key reading for the program: keys typed ahead stay in order, waits block
// (an idle program uses no CPU), and the F1 key event can be attached and
// enabled for the forms.
#pragma once

#include <deque>
#include <functional>

#include "terminal/console.h"
#include "terminal/keys.h"
#include "terminal/terminal.h"

namespace vx::terminal {

class Keyboard {
 public:
  Keyboard(Terminal& terminal, Console& console)
      : terminal_(terminal), console_(console) {}

  // Presents the screen, then waits for the next key. An F1 press while
  // F1 events are enabled runs the F1 handler and returns no key (an
  // empty text); otherwise F1 is an ordinary extended key.
  Key ReadKey();
  // Waits for a key that counts: never returns the empty text.
  Key ReadAnyKey();

  // Pauses for whole seconds; a key press ends the pause early and stays
  // to be read by the next ReadKey.
  void Pause(int seconds);

  void AttachF1(std::function<void()> handler) { f1_handler_ = std::move(handler); }
  void EnableF1() { f1_enabled_ = true; }
  void DisableF1() { f1_enabled_ = false; }
  bool f1_enabled() const { return f1_enabled_; }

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
  Key Deliver(Key key);

  Terminal& terminal_;
  Console& console_;
  std::deque<Key> typeahead_;
  std::function<void()> f1_handler_;
  bool f1_enabled_ = false;
};

}  // namespace vx::terminal
