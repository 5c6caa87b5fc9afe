// A small program around the real terminal backend, for end-to-end tests
// of what the program's own screens do not reach yet: every character
// code and colour, keys as the backend hands them over, the cursor, and
// giving the terminal to a shell and taking it back.
//
// Screen: row 1 a title; rows 3-10 the codes 0-255, 32 a row from column
// 1; row 12 the 16 backgrounds, column 1 + b in background b with
// foreground 15 - b; row 14 the last key as "key" and its codes.
// Keys: q ends, s runs a shell command meanwhile, c shows the cursor at
// row 14, column 40, w waits 300 ms for a key and says on row 18 how the
// wait ended.
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "terminal/console.h"
#include "terminal/curses_terminal.h"

using namespace vx::terminal;

namespace {

void Draw(Console& console) {
  console.SetColours(7, 0);
  console.ClearScreen();
  console.HideCursor();
  console.Locate(1, 1);
  console.Write("terminal probe");
  for (int code = 0; code < 256; ++code) {
    console.Locate(3 + code / 32, 1 + code % 32);
    console.Write(std::string(1, static_cast<char>(code)));
  }
  for (int b = 0; b < 16; ++b) {
    console.SetColours(15 - b, b);
    console.Locate(12, 1 + b);
    console.Write("X");
  }
  console.SetColours(7, 0);
}

// The key's codes as the keyboard delivers them: code 0 and the scan code
// for an extended key, the character's code for any other.
void ShowKey(Console& console, int row, std::string text, const std::optional<Key>& key) {
  if (key && key->extended())
    text += " 0 " + std::to_string(key->scan());
  else if (key)
    text += " " + std::to_string(key->code());
  console.Locate(row, 1);
  console.Write(text + std::string(30, ' '));
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  try {
    CursesTerminal terminal;
    Console console;
    Draw(console);
    for (;;) {
      terminal.Present(console);
      const std::optional<Key> next = terminal.NextKey(std::nullopt);
      if (!next) continue;
      const Key& key = *next;
      if (key.Is('q')) break;
      if (key.Is('s')) {
        terminal.Suspend();
        const int rc = std::system("echo in the shell; read answer; echo got $answer");
        terminal.Resume();
        console.Locate(16, 1);
        console.Write("back from the shell, status " + std::to_string(rc));
      } else if (key.Is('c')) {
        console.Locate(14, 40);
        console.ShowCursor();
      } else if (key.Is('w')) {
        const auto within = terminal.NextKey(std::chrono::milliseconds(300));
        if (within)
          ShowKey(console, 18, "wait ended by key", *within);
        else
          ShowKey(console, 18, "wait ended without a key", std::nullopt);
      } else {
        ShowKey(console, 14, "key", key);
      }
    }
  } catch (const TerminationRequested& e) {
    return 128 + e.signal_number();
  } catch (const TerminalGone&) {
    return 1;
  }
  return 0;
}
