#include "terminal/console.h"

#include <algorithm>

namespace vx::terminal {

namespace {
int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
}  // namespace

Console::Console() { ClearScreen(); }

void Console::SetColours(int foreground, int background, int /*border*/) {
  foreground_ = foreground & 15;
  background_ = background & 15;
}

void Console::ClearScreen() {
  const Cell blank{' ', attribute()};
  for (auto& row : cells_) row.fill(blank);
  row_ = column_ = 1;
  ++generation_;
}

void Console::SetWindow(int top, int bottom) {
  top = Clamp(top, 1, kRows);
  bottom = Clamp(bottom, top, kRows);
  window_top_ = top;
  window_bottom_ = bottom;
  row_ = top;
  column_ = 1;
}

void Console::ClearWindow() {
  const Cell blank{' ', attribute()};
  for (int r = window_top_; r <= window_bottom_; ++r) cells_[r - 1].fill(blank);
  row_ = window_top_;
  column_ = 1;
  ++generation_;
}

void Console::Locate(int row, int column) {
  row_ = Clamp(row, 1, kRows);
  column_ = Clamp(column, 1, kColumns);
}

void Console::ScrollWindow() {
  for (int r = window_top_; r < window_bottom_; ++r) cells_[r - 1] = cells_[r];
  cells_[window_bottom_ - 1].fill(Cell{' ', attribute()});
  ++generation_;
}

void Console::NewLine() {
  column_ = 1;
  if (row_ == window_bottom_) {
    ScrollWindow();
  } else if (row_ < kRows) {
    ++row_;
  }
}

void Console::PutChar(std::uint8_t ch) {
  if (column_ > kColumns) NewLine();
  cells_[row_ - 1][column_ - 1] = Cell{ch, attribute()};
  ++column_;
}

void Console::Write(std::string_view text) {
  for (char c : text) PutChar(static_cast<std::uint8_t>(c));
  if (!text.empty()) ++generation_;
}

void Console::WriteLine(std::string_view text) {
  Write(text);
  NewLine();
}

std::uint8_t Console::CharAt(int row, int column) const {
  return cells_[Clamp(row, 1, kRows) - 1][Clamp(column, 1, kColumns) - 1].ch;
}

std::uint8_t Console::AttrAt(int row, int column) const {
  return cells_[Clamp(row, 1, kRows) - 1][Clamp(column, 1, kColumns) - 1].attr;
}

}  // namespace vx::terminal
