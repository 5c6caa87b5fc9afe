#include "terminal/keyboard.h"

namespace vx::terminal {

Key Keyboard::Deliver(Key key) {
  if (f1_enabled_ && ScanCode(key) == scan::F1) {
    if (f1_handler_) f1_handler_();
    return {};
  }
  return key;
}

Key Keyboard::ReadKey() {
  if (!typeahead_.empty()) {
    Key k = std::move(typeahead_.front());
    typeahead_.pop_front();
    return Deliver(std::move(k));
  }
  terminal_.Present(console_);
  return Deliver(*terminal_.NextKey(std::nullopt));
}

Key Keyboard::ReadAnyKey() {
  for (;;) {
    Key k = ReadKey();
    if (!k.empty()) return k;
  }
}

void Keyboard::Pause(int seconds) {
  if (!typeahead_.empty()) return;
  terminal_.Present(console_);
  if (auto k = terminal_.NextKey(std::chrono::seconds(seconds))) {
    typeahead_.push_back(std::move(*k));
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
