#include "terminal/curses_painter.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>

#include "terminal/terminal_style.h"
#include "text/cp437.h"

namespace vx::terminal {

namespace {

// A terminfo string capability with its padding marks ($<5>) taken out,
// or nothing when the terminal lacks it.
std::string Capability(const char* name) {
  const char* s = tigetstr(name);
  // tigetstr() answers (char*)-1 for a name that is no string capability.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      while (*p && *p != '>') ++p;
      if (!*p) break;
      continue;
    }
    out += *p;
  }
  return out;
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

void CursesPainter::Open(UndoSteps& undo) {
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal of type ") +
                             (term ? term : "(none)"));
  }
  undo.push_back([this] {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
  });
  set_term(screen_);

  // Keys are read and decoded by the key reader, so curses must not touch
  // the input: no keypad translation, and no holding back output while
  // keys wait.
  // raw: the terminal's signal characters are off, so Ctrl-C and
  // Ctrl-backslash are keys that mean nothing here; only Quit ends the program (a signal
  // sent from outside still does, and gives the terminal back).
  raw();
  undo.push_back([] { noraw(); });
  noecho();
  undo.push_back([] { echo(); });
  nonl();  // CR stays 13
  undo.push_back([] { nl(); });
  // Ctrl-S and Ctrl-Q are keys like any other: output is never frozen,
  // so a signal can always end the program. endwin puts the flow
  // control back with the rest of the terminal's mode.
  TurnOffFlowControl();
  keypad(stdscr, FALSE);
  typeahead(-1);
  SetCursorShown(0);
  undo.push_back([this] { SetCursorShown(1); });

  if (ColoursWanted(std::getenv("NO_COLOR")) && has_colors() && start_color() == OK) {
    depth_ = COLORS >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
  }
  utf8_ = LocaleIsUtf8();
  PrepareGlyphs();
  FitToTerminalSize();
  Invalidate();
}

std::string CursesPainter::RestoreString() const {
  return Capability("sgr0") + Capability("cnorm") + Capability("rmcup");
}

void CursesPainter::PrepareGlyphs() {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const FallbackGlyph fb = FallbackFor(c);
    fallback_[code] = fb.line_drawing ? NCURSES_ACS(fb.line_drawing)
                                      : static_cast<chtype>(static_cast<unsigned char>(fb.ascii));
    const auto wc = static_cast<wchar_t>(text::Cp437ToUnicode(c));
    // A glyph the locale cannot show in one column takes its stand-in.
    glyphs_[code] = wcwidth(wc) == 1 ? wc : static_cast<wchar_t>(fb.ascii);
  }
}

void CursesPainter::FitToTerminalSize() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != LINES || ws.ws_col != COLS)) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
}

void CursesPainter::Invalidate() {
  drawn_valid_ = false;
  shown_current_ = false;
  clearok(curscr, TRUE);  // the terminal's screen is redrawn from scratch
}

short CursesPainter::PairFor(const CellStyle& style) {
  short& pair = pairs_[style.foreground][style.background];
  if (pair == 0) {
    if (next_pair_ >= COLOR_PAIRS) return 0;
    if (init_pair(next_pair_, static_cast<short>(style.foreground),
                  static_cast<short>(style.background)) != OK) {
      return 0;
    }
    pair = next_pair_++;
  }
  return pair;
}

void CursesPainter::PutCells(int row, int first, const Cell* cells, int count) {
  // The cells go into the window as one run (no cursor moves, no wrapping
  // to handle); a run of cells in one attribute, the usual case, works
  // out its style once: setcchar builds that style's cell once, and each
  // cell is a copy of it with its own character put in (for one character,
  // all that setcchar would do differently).
  std::array<cchar_t, kColumns> wide;
  std::array<chtype, kColumns + 1> narrow;
  narrow[static_cast<std::size_t>(count)] = 0;
  cchar_t styled{};
  int last_attr = -1;
  attr_t attrs = A_NORMAL;
  short pair = 0;
  bool hidden = false;
  for (int i = 0; i < count; ++i) {
    const Cell cell = cells[i];
    if (cell.attr != last_attr) {
      last_attr = cell.attr;
      const CellStyle style = StyleFor(cell.attr, depth_);
      attrs = A_NORMAL;
      if (style.bold) attrs |= A_BOLD;
      if (style.reverse) attrs |= A_REVERSE;
      pair = depth_ == ColourDepth::None ? 0 : PairFor(style);
      hidden = style.hidden;
      if (utf8_) {
        const wchar_t blank[2] = {L' ', L'\0'};
        setcchar(&styled, blank, attrs, pair, nullptr);
      }
    }
    if (utf8_) {
      const wchar_t glyph = hidden ? L' ' : glyphs_[cell.ch];
      cchar_t& out = wide[static_cast<std::size_t>(i)];
      out = glyph == L'\0' ? cchar_t{} : styled;  // setcchar leaves an empty text unstyled
      out.chars[0] = glyph;
    } else {
      const chtype glyph = hidden ? ' ' : fallback_[cell.ch];
      narrow[static_cast<std::size_t>(i)] = glyph | attrs | COLOR_PAIR(pair);
    }
  }
  if (utf8_) {
    mvwadd_wchnstr(stdscr, row, first, wide.data(), count);
  } else {
    mvwaddchnstr(stdscr, row, first, narrow.data(), count);
  }
}

// A child program is given the normal screen. What the program showed
// last is written there as plain text first (the screen cleared, the rows
// down to the cursor), so the child goes on below it: the command shell's
// prompt comes under the line that says how to come back.
void CursesPainter::TranscribeForChild() const {
  if (!have_image_) return;
  std::string out = Capability("clear");
  for (int r = 0; r < cursor_.row && r < kRows; ++r) {
    const bool cursor_row = r + 1 == cursor_.row;
    const int end = cursor_row ? cursor_.column - 1 : kColumns;
    std::string line;
    for (int c = 0; c < end; ++c) {
      const std::uint8_t ch = image_[r][c].ch;
      if (ch >= 32 && ch < 127)
        line += static_cast<char>(ch);
      else
        line += utf8_ && ch != 0 ? text::Cp437ToUtf8(ch) : " ";
    }
    if (!cursor_row) {
      line.erase(line.find_last_not_of(' ') + 1);
      line += "\r\n";
    }
    out += line;
  }
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
}

void CursesPainter::SetCursorShown(int shown) {
  if (shown == cursor_shown_) return;
  curs_set(shown);
  cursor_shown_ = shown;
}

void CursesPainter::TurnOffFlowControl() {
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &mode) != 0) return;
  def_prog_mode();  // curses' own copy of the mode keeps the change
}

bool CursesPainter::ShowsSizeNotice() const {
  return open() && !suspended_ && VisibleRows(LINES, COLS) == 0;
}

void CursesPainter::PaintNotice(int lines, int columns) {
  werase(stdscr);
  SetCursorShown(0);
  int row = 0;
  for (const auto& line : SizeNotice(columns, lines)) {
    if (row >= lines) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), columns);
  }
  drawn_valid_ = false;
  shown_current_ = true;
  wrefresh(stdscr);
}

void CursesPainter::Paint() {
  const int rows = VisibleRows(LINES, COLS);
  if (rows == 0) {
    PaintNotice(LINES, COLS);
    return;
  }
  // The cursor is hidden while cells change and shown only once it stands
  // in its place, so it never flickers across the screen.
  const bool show_cursor = cursor_.visible && cursor_.row <= rows;
  if (!show_cursor) SetCursorShown(0);
  if (!drawn_valid_) werase(stdscr);  // a larger terminal shows blanks around
  for (int r = 0; r < rows; ++r) {
    // Each row's cells from its first changed one to its last.
    int first = 0, last = kColumns - 1;
    if (drawn_valid_) {
      while (first < kColumns && drawn_[r][first] == image_[r][first]) ++first;
      if (first == kColumns) continue;
      while (drawn_[r][last] == image_[r][last]) --last;
    }
    PutCells(r, first, &image_[r][first], last - first + 1);
    drawn_[r] = image_[r];
  }
  drawn_valid_ = true;
  shown_current_ = true;
  if (show_cursor) wmove(stdscr, cursor_.row - 1, cursor_.column - 1);
  wrefresh(stdscr);
  if (show_cursor) SetCursorShown(1);
}

void CursesPainter::Show(const Console& console) {
  const CursorState cursor{console.cursor_visible(), console.cursor_row(), console.cursor_column()};
  // An unchanged console costs nothing: not even a look at its cells.
  if (have_image_ && shown_current_ && console.generation() == generation_ && cursor == cursor_) {
    return;
  }
  image_ = console.cells();
  generation_ = console.generation();
  cursor_ = cursor;
  have_image_ = true;
  if (!suspended_) Paint();
}

void CursesPainter::Resized() {
  if (suspended_) return;
  FitToTerminalSize();
  Invalidate();
  if (have_image_) Paint();
}

void CursesPainter::Continued() {
  if (suspended_) return;
  reset_prog_mode();
  Resized();
}

void CursesPainter::Bell() {
  if (!suspended_) beep();
}

void CursesPainter::Suspend() {
  if (suspended_) return;
  def_prog_mode();
  endwin();
  TranscribeForChild();
  suspended_ = true;
}

void CursesPainter::Resume() {
  if (!suspended_) return;
  reset_prog_mode();
  suspended_ = false;
  FitToTerminalSize();
  Invalidate();
  if (have_image_) Paint();
}

}  // namespace vx::terminal
