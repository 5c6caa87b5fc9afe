// The 80 x 25 text console: a grid of cells, each a code page 437
// character code and an attribute byte (background * 16 + foreground),
// with a cursor, the colours in force and a text window that scrolls.
// Everything the program knows about the screen is answered from here;
// a terminal backend only presents it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::terminal {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

using CellGrid = std::array<std::array<Cell, kColumns>, kRows>;

class Console {
 public:
  Console();

  // Colours 0-15; the border colour is accepted and has no cell to show.
  void SetColours(int foreground, int background, int border = 0);
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  std::uint8_t attribute() const {
    return static_cast<std::uint8_t>(background_ * 16 + foreground_);
  }

  // Clears the whole screen in the colours in force; cursor to (1, 1).
  void ClearScreen();
  // The text window: rows top..bottom (1-based). Output that would pass
  // its last row scrolls it up; rows outside it never move.
  void SetWindow(int top, int bottom);
  void ResetWindow() { SetWindow(1, kRows); }
  // Clears the window's rows in the colours in force; cursor to its top.
  void ClearWindow();

  void Locate(int row, int column);
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_ > kColumns ? kColumns : column_; }
  void HideCursor() { cursor_visible_ = false; }
  void ShowCursor() { cursor_visible_ = true; }
  bool cursor_visible() const { return cursor_visible_; }

  // Writes code page 437 bytes at the cursor in the colours in force.
  // Writing the 80th column leaves the cursor waiting at the line's end:
  // the next character, not the last one, moves to the next line, so a
  // full last row does not scroll.
  void Write(std::string_view text);
  // Writes the text, then ends the line (scrolling at the window's end).
  void WriteLine(std::string_view text = {});

  std::uint8_t CharAt(int row, int column) const;
  std::uint8_t AttrAt(int row, int column) const;

  const CellGrid& cells() const { return cells_; }
  // Counts every change to the cells; a backend compares it to skip
  // presenting an unchanged screen.
  std::uint64_t generation() const { return generation_; }

 private:
  void NewLine();
  void ScrollWindow();
  void PutChar(std::uint8_t ch);

  CellGrid cells_{};
  int foreground_ = 7, background_ = 0;
  int row_ = 1, column_ = 1;
  int window_top_ = 1, window_bottom_ = kRows;
  bool cursor_visible_ = true;
  std::uint64_t generation_ = 0;
};

}  // namespace vx::terminal
