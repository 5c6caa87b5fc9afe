#include "terminal/key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "terminal/terminal.h"
#include "terminal/terminal_signals.h"

namespace vx::terminal {

void KeyReader::ReadInput() {
  char buffer[4096];
  const auto n = read(fd_, buffer, sizeof buffer);
  if (n == 0) throw TerminalGone("end of input");
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN) return;
    throw TerminalGone(std::string("terminal input failed: ") + std::strerror(errno));
  }
  last_byte_ = Clock::now();
  for (const Key k : decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)))) {
    keys_.push_back(k);
  }
}

void KeyReader::TakeSignals(const std::function<void()>& on_resize,
                            const std::function<void()>& on_continue) {
  bool resized = false;
  bool continued = false;
  for (int sig : signals_->Take()) {
    if (sig == SIGWINCH) {
      resized = true;
    } else if (sig == SIGCONT) {
      continued = true;
    } else {
      throw TerminationRequested(sig);
    }
  }
  if (continued && on_continue) {
    on_continue();  // a full repaint, which also fits the size
  } else if (resized && on_resize) {
    on_resize();
  }
}

std::optional<Key> KeyReader::Next(std::optional<std::chrono::milliseconds> timeout,
                                   const std::function<void()>& on_resize,
                                   const std::function<void()>& on_continue) {
  const auto deadline = timeout ? std::optional(Clock::now() + *timeout) : std::nullopt;
  for (;;) {
    if (!keys_.empty()) {
      const Key k = keys_.front();
      keys_.pop_front();
      return k;
    }
    // Wait for input, a signal, the end of the quiet time after a held
    // ESC, or the caller's deadline, whichever comes first.
    const auto now = Clock::now();
    std::optional<Clock::time_point> wake = deadline;
    if (decoder_.Pending()) {
      const auto quiet_end = last_byte_ + quiet_;
      if (!wake || quiet_end < *wake) wake = quiet_end;
    }
    int poll_ms = -1;
    if (wake) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - now);
      poll_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    }
    pollfd fds[2] = {{fd_, POLLIN, 0}, {signals_ ? signals_->fd() : -1, POLLIN, 0}};
    // Here a termination signal is read from the pipe and unwinds the
    // program; anywhere else it ends the process from its handler.
    if (signals_) signals_->DeferStops(true);
    const int ready = poll(fds, signals_ ? 2 : 1, poll_ms);
    if (signals_) signals_->DeferStops(false);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminalGone(std::string("waiting for the terminal failed: ") + std::strerror(errno));
    }
    if (signals_ && (fds[1].revents & POLLIN)) TakeSignals(on_resize, on_continue);
    if (fds[0].revents & POLLIN) {
      ReadInput();
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      throw TerminalGone("the terminal hung up");
    }
    const auto after = Clock::now();
    if (decoder_.Pending() && after >= last_byte_ + quiet_) {
      for (const Key k : decoder_.Flush()) keys_.push_back(k);
    }
    if (keys_.empty() && deadline && after >= *deadline) return std::nullopt;
  }
}

}  // namespace vx::terminal
