#include "terminal/curses_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "terminal/curses_painter.h"
#include "terminal/key_reader.h"
#include "terminal/terminal_signals.h"

namespace vx::terminal {

// The terminal's lifecycle: what was changed, in order, so that it can be
// undone; the signals; the painter for output and the key reader for input.
struct CursesTerminal::State {
  // Undo steps for every change made to the terminal, run last first.
  CursesPainter::UndoSteps undo;
  std::optional<TerminalSignals> signals;
  CursesPainter painter;
  std::optional<KeyReader> reader;
  // The terminal's mode when the program took it, for the crash path.
  termios original{};
  bool have_original = false;

  void Start();
  void Stop();
  void ArmCrashRestore();
};

void CursesTerminal::State::Start() {
  have_original = tcgetattr(STDIN_FILENO, &original) == 0;

  // The handlers come before curses, so curses leaves these signals to us.
  signals.emplace();
  undo.push_back([this] { signals.reset(); });
  painter.Open(undo);
  ArmCrashRestore();
  undo.push_back([this] { signals->DisarmCrashRestore(); });
  reader.emplace(STDIN_FILENO, &*signals);
}

void CursesTerminal::State::Stop() {
  while (!undo.empty()) {
    auto step = std::move(undo.back());
    undo.pop_back();
    step();
  }
}

void CursesTerminal::State::ArmCrashRestore() {
  if (have_original) signals->ArmCrashRestore(original, painter.RestoreString());
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) {}

CursesTerminal::~CursesTerminal() {
  try {
    state_->Stop();
  } catch (...) {
    // Giving the terminal back must not end the program a second time.
  }
}

void CursesTerminal::Present(const Console& console) {
  if (!state_->painter.open()) state_->Start();
  state_->painter.Show(console);
}

std::optional<Key> CursesTerminal::NextKey(std::optional<std::chrono::milliseconds> timeout) {
  if (!state_->painter.open()) state_->Start();
  CursesPainter& painter = state_->painter;
  using Clock = std::chrono::steady_clock;
  const auto deadline = timeout ? std::optional(Clock::now() + *timeout) : std::nullopt;
  for (;;) {
    std::optional<std::chrono::milliseconds> left;
    if (deadline) {
      left = std::max(std::chrono::milliseconds(0),
                      std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()));
    }
    std::optional<Key> key = state_->reader->Next(
        left, [&painter] { painter.Resized(); }, [&painter] { painter.Continued(); });
    // Keys typed while the size notice hides the screen would act on
    // questions nobody has seen: they are dropped (Ctrl-C is a signal and
    // still ends the program).
    if (key && painter.ShowsSizeNotice()) continue;
    return key;
  }
}

void CursesTerminal::Bell() {
  if (!state_->painter.open()) state_->Start();
  state_->painter.Bell();
}

void CursesTerminal::DiscardTypedAhead() {
  if (!state_->painter.open()) return;
  tcflush(STDIN_FILENO, TCIFLUSH);
  state_->reader->Discard();
}

void CursesTerminal::Suspend() {
  State& s = *state_;
  if (!s.painter.open() || s.painter.suspended()) return;
  s.signals->DisarmCrashRestore();
  // The child owns the terminal; a termination request waits for it,
  // and so does any other signal that would end the program.
  s.signals->DeferStops(true);
  s.signals->HoldEndingSignals(true);
  s.painter.Suspend();
}

void CursesTerminal::Resume() {
  State& s = *state_;
  if (!s.painter.open() || !s.painter.suspended()) return;
  s.painter.Resume();
  s.ArmCrashRestore();
  s.signals->DeferStops(false);
  s.signals->HoldEndingSignals(false);  // one held now restores and ends
}

}  // namespace vx::terminal
