// The seam between the program and a real or scripted terminal. The
// program never talks to a terminal directly: it draws into the Console
// and asks the Keyboard for keys, and the Keyboard asks a Terminal.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "terminal/console.h"
#include "terminal/keys.h"

namespace vx::terminal {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the console's cells (only what changed since the last call).
  virtual void Present(const Console& console) = 0;
  // Blocks until a key arrives and returns it; with a timeout, returns
  // nothing once that much time has passed without a key.
  virtual std::optional<Key> NextKey(std::optional<std::chrono::milliseconds> timeout) = 0;
  virtual void Bell() = 0;
  // Drops the keys typed and not yet read.
  virtual void DiscardTypedAhead() = 0;
  // Gives the terminal back to its normal state for a child program, and
  // takes it again afterwards (the command shell).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

// The terminal went away (hang-up or end of input): the program ends.
class TerminalGone : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A termination request (SIGINT, SIGTERM, SIGHUP) that the program must
// obey: it unwinds to main(), which restores the terminal and exits.
class TerminationRequested : public std::runtime_error {
 public:
  explicit TerminationRequested(int signal_number)
      : std::runtime_error("terminated by signal"), signal_(signal_number) {}
  int signal_number() const { return signal_; }

 private:
  int signal_;
};

}  // namespace vx::terminal
