// The real terminal: output through ncursesw, input read from standard
// input and decoded by KeyDecoder. The terminal is taken on first use
// (so that start-up errors leave it untouched) and given back by the
// destructor; signal and crash paths restore it too.
#pragma once

#include <memory>

#include "terminal/terminal.h"

namespace vx::terminal {

class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const Console& console) override;
  std::optional<Key> NextKey(std::optional<std::chrono::milliseconds> timeout) override;
  void Bell() override;
  void DiscardTypedAhead() override;
  void Suspend() override;
  void Resume() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vx::terminal
