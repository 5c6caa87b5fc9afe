#include "terminal/keyboard.h"

namespace vx::terminal {

Key Keyboard::ReadKey() {
  if (!typeahead_.empty()) {
    const Key k = typeahead_.front();
    typeahead_.pop_front();
    return k;
  }
  terminal_.Present(console_);
  return *terminal_.NextKey(std::nullopt);
}

void Keyboard::Pause(int seconds) {
  if (!typeahead_.empty()) return;
  terminal_.Present(console_);
  if (auto k = terminal_.NextKey(std::chrono::seconds(seconds))) {
    typeahead_.push_back(*k);
  }
}

void Keyboard::LendTerminal(const std::function<void()>& child) {
  terminal_.Present(console_);
  terminal_.Suspend();
  try {
    child();
  } catch (...) {
    terminal_.Resume();
    throw;
  }
  terminal_.Resume();
}

}  // namespace vx::terminal
