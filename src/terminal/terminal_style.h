// How the console's cells look on a real terminal: the 16 colours on
// terminals with 16, 8 or no colours, stand-in glyphs for terminals
// without UTF-8, and the size the screen needs. Pure, so it is tested
// without a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx::terminal {

enum class ColourDepth { None, Eight, Sixteen };

// How one attribute byte (background * 16 + foreground) is drawn.
struct CellStyle {
  int foreground = 7;  // terminal colour number (ANSI order), 0-15
  int background = 0;
  bool bold = false;     // stands for a bright foreground without 16 colours
  bool reverse = false;  // stands for a light background without colours
  bool hidden = false;   // foreground equals background: nothing to see
  bool operator==(const CellStyle&) const = default;
};

// Whether colours may be used, given the NO_COLOR environment variable's
// value (nullptr when unset): set and not empty asks for none, and the
// screen is then drawn as on a terminal without colours.
bool ColoursWanted(const char* no_color);

// The terminal's colour number for a console colour (the console counts
// blue as 1 and red as 4; terminals count them the other way round).
int TerminalColour(int console_colour);
CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth);

// A stand-in for a code page 437 character on a terminal without UTF-8:
// a line-drawing character of the terminal's alternate set (its VT100
// name, as 'q' for a horizontal line), or 0 and a plain ASCII character.
struct FallbackGlyph {
  char line_drawing;
  char ascii;
};
FallbackGlyph FallbackFor(std::uint8_t code);

// The rows of the console a terminal of this size shows: all 25, or 24
// (the status bar of row 25 holds no text), or 0 when it is too small.
int VisibleRows(int lines, int columns);
inline constexpr int kMinimumLines = 24;

// The notice shown on a terminal too small for the screen, broken into
// lines of at most `columns` characters (sizes are never broken apart).
// The keys typed while it shows are dropped, and it says so.
std::vector<std::string> SizeNotice(int columns, int lines);

}  // namespace vx::terminal
