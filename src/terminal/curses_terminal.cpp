#include "terminal/curses_terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "terminal/cp437.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_signals.h"
#include "terminal/terminal_style.h"

namespace vx::terminal {

namespace {

using Clock = std::chrono::steady_clock;

// How long the line must stay quiet after an ESC or an unfinished
// sequence before the decoder is told that nothing more belongs to it.
constexpr std::chrono::milliseconds kEscapeQuiet{35};

// A terminfo string capability with its padding marks ($<5>) taken out,
// or nothing when the terminal lacks it.
std::string Capability(const char* name) {
  const char* s = tigetstr(name);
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

struct CursorState {
  bool visible = false;
  int row = 0, column = 0;
  bool operator==(const CursorState&) const = default;
};

}  // namespace

struct CursesTerminal::State {
  // Undo steps for every change made to the terminal, run last first.
  std::vector<std::function<void()>> undo;
  std::optional<TerminalSignals> signals;
  SCREEN* screen = nullptr;
  bool suspended = false;
  // The terminal's mode when the program took it, for the crash path.
  termios original{};
  bool have_original = false;

  ColourDepth depth = ColourDepth::None;
  bool utf8 = false;
  std::array<wchar_t, 256> glyphs{};     // UTF-8 terminals
  std::array<chtype, 256> fallback{};    // others
  std::array<std::array<short, 16>, 16> pairs{};  // 0 = not yet made
  short next_pair = 1;

  // The screen to show (the console as last presented) and what curses'
  // window holds of it.
  CellGrid image{};
  CursorState cursor;
  std::uint64_t generation = 0;
  bool have_image = false;
  CellGrid drawn{};
  bool drawn_valid = false;
  // The terminal shows the image (or the size notice) as it stands.
  bool shown_current = false;
  int cursor_shown = -1;  // curs_set state as last set

  KeyDecoder decoder;
  std::deque<Key> keys;
  Clock::time_point last_byte{};

  void Start();
  void Stop();
  void PrepareGlyphs();
  void FitToTerminalSize();
  void Invalidate();
  void Paint();
  void PaintNotice(int lines, int columns);
  void PutCell(int row, int column, Cell cell);
  short PairFor(const CellStyle& style);
  void SetCursorShown(int shown);
  std::string RestoreString() const;
  void TranscribeForChild() const;
  void ArmCrashRestore();
  void ReadInput();
  void TakeSignals();
};

void CursesTerminal::State::Start() {
  have_original = tcgetattr(STDIN_FILENO, &original) == 0;

  // The handlers come before curses, so curses leaves these signals to us.
  signals.emplace();
  undo.push_back([this] { signals.reset(); });

  screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal of type ") +
                             (term ? term : "(none)"));
  }
  undo.push_back([this] {
    endwin();
    delscreen(screen);
    screen = nullptr;
  });
  set_term(screen);

  // Keys are read and decoded here, so curses must not touch the input:
  // no keypad translation, and no holding back output while keys wait.
  cbreak();  // keeps ISIG: Ctrl-C is SIGINT
  undo.push_back([] { nocbreak(); });
  noecho();
  undo.push_back([] { echo(); });
  nonl();    // CR stays 13
  undo.push_back([] { nl(); });
  keypad(stdscr, FALSE);
  typeahead(-1);
  SetCursorShown(0);
  undo.push_back([this] { SetCursorShown(1); });

  if (ColoursWanted(std::getenv("NO_COLOR")) && has_colors() && start_color() == OK) {
    depth = COLORS >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
  }
  utf8 = LocaleIsUtf8();
  PrepareGlyphs();

  ArmCrashRestore();
  undo.push_back([this] { signals->DisarmCrashRestore(); });
  FitToTerminalSize();
  Invalidate();
}

void CursesTerminal::State::Stop() {
  while (!undo.empty()) {
    auto step = std::move(undo.back());
    undo.pop_back();
    step();
  }
}

std::string CursesTerminal::State::RestoreString() const {
  return Capability("sgr0") + Capability("cnorm") + Capability("rmcup");
}

void CursesTerminal::State::ArmCrashRestore() {
  if (have_original) signals->ArmCrashRestore(original, RestoreString());
}

void CursesTerminal::State::PrepareGlyphs() {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const FallbackGlyph fb = FallbackFor(c);
    fallback[code] = fb.line_drawing ? NCURSES_ACS(fb.line_drawing)
                                     : static_cast<chtype>(static_cast<unsigned char>(fb.ascii));
    const auto wc = static_cast<wchar_t>(Cp437ToUnicode(c));
    // A glyph the locale cannot show in one column takes its stand-in.
    glyphs[code] = wcwidth(wc) == 1 ? wc : static_cast<wchar_t>(fb.ascii);
  }
}

void CursesTerminal::State::FitToTerminalSize() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != LINES || ws.ws_col != COLS)) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
}

void CursesTerminal::State::Invalidate() {
  drawn_valid = false;
  shown_current = false;
  clearok(curscr, TRUE);  // the terminal's screen is redrawn from scratch
}

short CursesTerminal::State::PairFor(const CellStyle& style) {
  short& pair = pairs[style.foreground][style.background];
  if (pair == 0) {
    if (next_pair >= COLOR_PAIRS) return 0;
    if (init_pair(next_pair, static_cast<short>(style.foreground),
                  static_cast<short>(style.background)) != OK) {
      return 0;
    }
    pair = next_pair++;
  }
  return pair;
}

void CursesTerminal::State::PutCell(int row, int column, Cell cell) {
  const CellStyle style = StyleFor(cell.attr, depth);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.reverse) attrs |= A_REVERSE;
  const short pair = depth == ColourDepth::None ? 0 : PairFor(style);
  if (utf8) {
    const wchar_t text[2] = {style.hidden ? L' ' : glyphs[cell.ch], L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvwadd_wch(stdscr, row, column, &cc);
  } else {
    const chtype glyph = style.hidden ? ' ' : fallback[cell.ch];
    mvwaddch(stdscr, row, column, glyph | attrs | COLOR_PAIR(pair));
  }
}

// A child program is given the normal screen. What the program showed
// last is written there as plain text first (the screen cleared, the rows
// down to the cursor), so the child goes on below it: the command shell's
// prompt comes under the line that says how to come back.
void CursesTerminal::State::TranscribeForChild() const {
  if (!have_image) return;
  std::string out = Capability("clear");
  for (int r = 0; r < cursor.row && r < kRows; ++r) {
    const bool cursor_row = r + 1 == cursor.row;
    const int end = cursor_row ? cursor.column - 1 : kColumns;
    std::string line;
    for (int c = 0; c < end; ++c) {
      const std::uint8_t ch = image[r][c].ch;
      if (ch >= 32 && ch < 127) line += static_cast<char>(ch);
      else line += utf8 && ch != 0 ? Cp437ToUtf8(ch) : " ";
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

void CursesTerminal::State::SetCursorShown(int shown) {
  if (shown == cursor_shown) return;
  curs_set(shown);
  cursor_shown = shown;
}

void CursesTerminal::State::PaintNotice(int lines, int columns) {
  werase(stdscr);
  SetCursorShown(0);
  int row = 0;
  for (const auto& line : SizeNotice(columns, lines)) {
    if (row >= lines) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), columns);
  }
  drawn_valid = false;
  shown_current = true;
  wrefresh(stdscr);
}

void CursesTerminal::State::Paint() {
  const int rows = VisibleRows(LINES, COLS);
  if (rows == 0) {
    PaintNotice(LINES, COLS);
    return;
  }
  // The cursor is hidden while cells change and shown only once it stands
  // in its place, so it never flickers across the screen.
  const bool show_cursor = cursor.visible && cursor.row <= rows;
  if (!show_cursor) SetCursorShown(0);
  if (!drawn_valid) werase(stdscr);  // a larger terminal shows blanks around
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const Cell cell = image[r][c];
      if (drawn_valid && drawn[r][c] == cell) continue;
      PutCell(r, c, cell);
      drawn[r][c] = cell;
    }
  }
  drawn_valid = true;
  shown_current = true;
  if (show_cursor) wmove(stdscr, cursor.row - 1, cursor.column - 1);
  wrefresh(stdscr);
  if (show_cursor) SetCursorShown(1);
}

void CursesTerminal::State::TakeSignals() {
  bool resized = false;
  for (int sig : signals->Take()) {
    if (sig == SIGWINCH) {
      resized = true;
    } else {
      throw TerminationRequested(sig);
    }
  }
  if (resized && !suspended) {
    FitToTerminalSize();
    Invalidate();
    if (have_image) Paint();
  }
}

void CursesTerminal::State::ReadInput() {
  char buffer[4096];
  const auto n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n == 0) throw TerminalGone("end of input");
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN) return;
    throw TerminalGone(std::string("terminal input failed: ") + std::strerror(errno));
  }
  last_byte = Clock::now();
  for (auto& k : decoder.Feed(std::string_view(buffer, static_cast<std::size_t>(n)))) {
    keys.push_back(std::move(k));
  }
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
  if (!state_->screen) state_->Start();
  State& s = *state_;
  const CursorState cursor{console.cursor_visible(), console.cursor_row(),
                           console.cursor_column()};
  // An unchanged console costs nothing: not even a look at its cells.
  if (s.have_image && s.shown_current && console.generation() == s.generation &&
      cursor == s.cursor) {
    return;
  }
  s.image = console.cells();
  s.generation = console.generation();
  s.cursor = cursor;
  s.have_image = true;
  if (!s.suspended) s.Paint();
}

std::optional<Key> CursesTerminal::NextKey(std::optional<std::chrono::milliseconds> wait_limit) {
  if (!state_->screen) state_->Start();
  State& s = *state_;
  const auto deadline = wait_limit ? std::optional(Clock::now() + *wait_limit) : std::nullopt;
  for (;;) {
    if (!s.keys.empty()) {
      Key k = std::move(s.keys.front());
      s.keys.pop_front();
      return k;
    }
    // Wait for input, a signal, the end of the quiet time after a held
    // ESC, or the caller's deadline, whichever comes first.
    const auto now = Clock::now();
    std::optional<Clock::time_point> wake = deadline;
    if (s.decoder.Pending()) {
      const auto quiet_end = s.last_byte + kEscapeQuiet;
      if (!wake || quiet_end < *wake) wake = quiet_end;
    }
    int poll_ms = -1;
    if (wake) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - now);
      poll_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {s.signals->fd(), POLLIN, 0}};
    const int ready = poll(fds, 2, poll_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminalGone(std::string("waiting for the terminal failed: ") + std::strerror(errno));
    }
    if (fds[1].revents & POLLIN) s.TakeSignals();
    if (fds[0].revents & POLLIN) {
      s.ReadInput();
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      throw TerminalGone("the terminal hung up");
    }
    const auto after = Clock::now();
    if (s.decoder.Pending() && after >= s.last_byte + kEscapeQuiet) {
      for (auto& k : s.decoder.Flush()) s.keys.push_back(std::move(k));
    }
    if (s.keys.empty() && deadline && after >= *deadline) return std::nullopt;
  }
}

void CursesTerminal::Bell() {
  if (!state_->screen) state_->Start();
  if (!state_->suspended) beep();
}

void CursesTerminal::Suspend() {
  State& s = *state_;
  if (!s.screen || s.suspended) return;
  s.signals->DisarmCrashRestore();
  def_prog_mode();
  endwin();
  s.TranscribeForChild();
  s.suspended = true;
}

void CursesTerminal::Resume() {
  State& s = *state_;
  if (!s.screen || !s.suspended) return;
  reset_prog_mode();
  s.suspended = false;
  s.ArmCrashRestore();
  s.FitToTerminalSize();
  s.Invalidate();
  if (s.have_image) s.Paint();
}

}  // namespace vx::terminal
