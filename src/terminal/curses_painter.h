// The output half of the real terminal: ncursesw shows the console's cells,
// only what changed since the last time, in the colours and glyphs the
// terminal can give. It knows nothing of keys.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "terminal/console.h"
#include "terminal/terminal_style.h"

struct screen;
typedef struct screen SCREEN;

namespace vx::terminal {

class CursesPainter {
 public:
  using UndoSteps = std::vector<std::function<void()>>;

  // Takes the terminal for output (curses, its modes, the colours and the
  // glyphs); each change pushes the step that undoes it onto `undo`.
  void Open(UndoSteps& undo);
  bool open() const { return screen_ != nullptr; }

  // Keeps the console's cells and cursor and shows them, unless nothing
  // changed or the terminal is lent to a child.
  void Show(const Console& console);
  // The terminal changed size: everything is drawn again to fit it.
  void Resized();
  // After a stop (SIGSTOP, SIGTSTP) the shell may have changed the
  // terminal's mode and written over the screen: both are put back, the
  // screen in full.
  void Continued();
  void Bell();
  // Gives the normal screen to a child program, with what was shown last
  // written there as text; and takes the terminal back, redrawn.
  void Suspend();
  void Resume();
  bool suspended() const { return suspended_; }
  // Whether the terminal is too small and shows the size notice instead
  // of the screen.
  bool ShowsSizeNotice() const;

  // The bytes that give the terminal its normal screen back.
  std::string RestoreString() const;

 private:
  struct CursorState {
    bool visible = false;
    int row = 0, column = 0;
    bool operator==(const CursorState&) const = default;
  };

  void PrepareGlyphs();
  void FitToTerminalSize();
  void Invalidate();
  void Paint();
  void PaintNotice(int lines, int columns);
  // Cells row, first .. first + count - 1 (0-based).
  void PutCells(int row, int first, const Cell* cells, int count);
  short PairFor(const CellStyle& style);
  void SetCursorShown(int shown);
  void TurnOffFlowControl();
  void TranscribeForChild() const;

  SCREEN* screen_ = nullptr;
  bool suspended_ = false;

  ColourDepth depth_ = ColourDepth::None;
  bool utf8_ = false;
  std::array<wchar_t, 256> glyphs_{};              // UTF-8 terminals
  std::array<std::uint32_t, 256> fallback_{};      // others (curses chtype)
  std::array<std::array<short, 16>, 16> pairs_{};  // 0 = not yet made
  short next_pair_ = 1;

  // The screen to show (the console as last presented) and what curses'
  // window holds of it.
  CellGrid image_{};
  CursorState cursor_;
  std::uint64_t generation_ = 0;
  bool have_image_ = false;
  CellGrid drawn_{};
  bool drawn_valid_ = false;
  // The terminal shows the image (or the size notice) as it stands.
  bool shown_current_ = false;
  int cursor_shown_ = -1;  // curs_set state as last set
};

}  // namespace vx::terminal
