// Keys from a terminal's input descriptor, with no curses in sight: the
// bytes go through the KeyDecoder, an ESC or an unfinished sequence is let
// go once the line has been quiet for a while, and the terminal signals are
// watched beside the input (a resize is handed to the caller, a termination
// request is thrown). Waiting blocks in poll(); it never spins.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

#include "terminal/key_decoder.h"
#include "terminal/keys.h"

namespace vx::terminal {

class TerminalSignals;

// How long the line must stay quiet after an ESC or an unfinished
// sequence before the decoder is told that nothing more belongs to it.
inline constexpr std::chrono::milliseconds kEscapeQuiet{35};

class KeyReader {
 public:
  // Reads `fd`; watches `signals` too unless it is null.
  explicit KeyReader(int fd, TerminalSignals* signals = nullptr,
                     std::chrono::milliseconds quiet = kEscapeQuiet)
      : fd_(fd), signals_(signals), quiet_(quiet) {}

  // The next key, waiting for it at most `timeout` (for ever without one);
  // nothing when the time ran out first. `on_resize` runs for each resize
  // that arrives meanwhile. Throws TerminationRequested for SIGINT, SIGQUIT,
  // SIGTERM or SIGHUP and TerminalGone when the input ends or fails.
  // `on_continue` runs when the process has been continued after a stop.
  std::optional<Key> Next(std::optional<std::chrono::milliseconds> timeout,
                          const std::function<void()>& on_resize = {},
                          const std::function<void()>& on_continue = {});
  // Drops the keys read and not yet returned, and a sequence half read.
  void Discard() {
    keys_.clear();
    decoder_.Flush();
  }

 private:
  using Clock = std::chrono::steady_clock;

  void ReadInput();
  void TakeSignals(const std::function<void()>& on_resize,
                   const std::function<void()>& on_continue);

  int fd_;
  TerminalSignals* signals_;
  std::chrono::milliseconds quiet_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  Clock::time_point last_byte_{};
};

}  // namespace vx::terminal
