// Drives the whole program, or one operation, with scripted keys against
// the in-memory 80 x 25 console, and compares whole rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/program.h"
#include "support/fake_system.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/memory_terminal.h"

namespace vx::test {

// Key helpers for scripts.
terminal::Key Esc();
terminal::Key Enter();
terminal::Key F(int n);                                   // F1-F10
terminal::Key Ext(int scan);                              // any extended key
std::vector<terminal::Key> Keys(std::string_view chars);  // one key each

struct Harness {
  Harness();
  // Lays the given directory as the current one for the run (the data
  // files are read from there); restored when the harness goes.
  ~Harness();

  terminal::MemoryTerminal terminal;
  terminal::Console console;
  terminal::Keyboard keyboard{terminal, console};
  FakeSystem system;
  Program program{console, keyboard, system};

  Harness& Type(std::string_view chars) {
    terminal.Type(chars);
    return *this;
  }
  Harness& Press(const terminal::Key& k) {
    terminal.Feed(k);
    return *this;
  }
  Harness& Press(const std::vector<terminal::Key>& ks) {
    terminal.Feed(ks);
    return *this;
  }
  // Feeds the N presses that page through the introductory help shown at
  // start-up (its length is read from VX100D.HLP in the current
  // directory), so that the next key reaches the TOP menu.
  Harness& PassIntro();

  // Runs `body` until the script runs out (ScriptExhausted), or until it
  // returns; returns true if the script ran out.
  bool Run(const std::function<void(Program&)>& body);
  // Runs the whole program: start-up, menus, until the script runs out or
  // the program ends; returns true if the program ended (Quit).
  bool RunProgram();
  // Prepares the program as start-up leaves it (box characters, bars),
  // without start-up's files and help, for tests of one operation.
  void SetUpScreen();

  std::string Row(int r) const { return terminal::RowText(console, r); }
  std::string Colours(int r) const { return terminal::RowColours(console, r); }
  std::string Span(int r, int first, int last) const {
    return terminal::Span(console, r, first, last);
  }
  // The whole screen, one row per line, numbered: for failure messages.
  std::string Dump() const;
};

// Expects rows first.. of the screen to equal `rows` (UTF-8 glyphs, each
// row padded with blanks to 80); on failure prints the whole screen with
// the differing rows marked.
::testing::AssertionResult RowsAre(const Harness& h, int first,
                                   const std::vector<std::string>& rows);
// The same for colour codes (see RowColours); a row shorter than 80 codes
// is padded with its last code.
::testing::AssertionResult ColoursAre(const Harness& h, int first,
                                      const std::vector<std::string>& rows);

// Text padded with blanks to 80 glyphs (counting UTF-8 characters).
std::string Pad80(std::string_view utf8);
// A UTF-8 text made of the given code page 437 bytes.
std::string Glyphs(std::string_view cp437);

// Runs `body` with the current directory set to `dir`.
class ScopedDirectory {
 public:
  explicit ScopedDirectory(const std::string& dir);
  ~ScopedDirectory();

 private:
  std::string previous_;
};

}  // namespace vx::test
