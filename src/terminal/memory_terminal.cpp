#include "terminal/memory_terminal.h"

#include "text/cp437.h"

namespace vx::terminal {

void MemoryTerminal::Present(const Console& console) {
  last_console_ = &console;
  ++presents_;
}

std::optional<Key> MemoryTerminal::NextKey(std::optional<std::chrono::milliseconds> timeout) {
  if (timeout) {
    PauseRecord rec{static_cast<int>(timeout->count() / 1000), next_ < script_.size(), {}};
    if (last_console_) {
      for (int r = 1; r <= kRows; ++r) rec.rows.push_back(RowText(*last_console_, r));
    }
    pauses_.push_back(std::move(rec));
    if (next_ >= script_.size()) return std::nullopt;
  }
  if (next_ >= script_.size()) throw ScriptExhausted();
  return script_[next_++];
}

void MemoryTerminal::DiscardTypedAhead() {
  while (next_ < script_.size() && next_ < ahead_.size() && ahead_[next_]) {
    ++next_;
    ++discarded_;
  }
}

std::string Span(const Console& console, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += text::Cp437ToUtf8(console.CharAt(row, c));
  return out;
}

std::string RowText(const Console& console, int row) { return Span(console, row, 1, kColumns); }

std::string RowColours(const Console& console, int row) {
  std::string out;
  for (int c = 1; c <= kColumns; ++c) {
    switch (console.AttrAt(row, c)) {
      case 0x70: out += 'R'; break;
      case 0x07: out += '.'; break;
      case 0x00: out += ' '; break;
      default: out += '?'; break;
    }
  }
  return out;
}

}  // namespace vx::terminal
