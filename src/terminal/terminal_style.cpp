#include "terminal/terminal_style.h"

#include <algorithm>
#include <array>

#include "terminal/console.h"

namespace vx::terminal {

bool ColoursWanted(const char* no_color) { return no_color == nullptr || *no_color == '\0'; }

int TerminalColour(int console_colour) {
  // black, blue, green, cyan, red, magenta, brown, light grey
  static constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[console_colour & 7] + (console_colour & 8);
}

CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth) {
  const int fg = attribute & 15;
  const int bg = attribute >> 4;
  CellStyle s;
  s.hidden = fg == bg;
  switch (depth) {
    case ColourDepth::Sixteen:
      s.foreground = TerminalColour(fg);
      s.background = TerminalColour(bg);
      break;
    case ColourDepth::Eight:
      s.foreground = TerminalColour(fg & 7);
      s.background = TerminalColour(bg & 7);
      s.bold = fg >= 8;
      break;
    case ColourDepth::None:
      s.foreground = 7;
      s.background = 0;
      s.bold = fg >= 8;
      s.reverse = bg != 0;
      break;
  }
  return s;
}

FallbackGlyph FallbackFor(std::uint8_t code) {
  // Codes 1-31 and 127: the nearest ASCII shape of each glyph.
  static constexpr char kLow[] = " @@*****#o#oodd*><|!PS_|^v><L-^v";
  // Codes 128-175 (accented letters and signs), 224-255 (Greek, maths).
  static constexpr char kAccented[] = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--24!<>";
  static constexpr char kGreekMaths[] = "aBGpSsutFTOd8fen=+><()/~o..vn2# ";
  // Codes 179-218: the box pieces by the lines they join.
  static constexpr char kBoxes[] = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
  static_assert(sizeof kLow == 33 && sizeof kAccented == 49 && sizeof kGreekMaths == 33 &&
                sizeof kBoxes == 41);

  if (code >= 32 && code < 127) return {0, static_cast<char>(code)};
  if (code < 32) {
    // clang-format off
    switch (code) {
      case 4: return {'`', '*'};
      case 7: return {'~', '*'};
      case 16: case 26: return {'+', '>'};
      case 17: case 27: return {',', '<'};
      case 24: case 30: return {'-', '^'};
      case 25: case 31: return {'.', 'v'};
      default: return {0, kLow[code]};
    }
    // clang-format on
  }
  if (code == 127) return {0, '^'};
  if (code < 176) return {0, kAccented[code - 128]};
  if (code < 179) return {'a', '#'};  // shades
  if (code < 219) {
    const char line = kBoxes[code - 179];
    const char ascii = line == 'q' ? (code == 205 ? '=' : '-') : line == 'x' ? '|' : '+';
    return {line, ascii};
  }
  if (code < 224) return {'0', '#'};  // blocks
  // clang-format off
  switch (code) {
    case 227: return {'{', 'p'};
    case 241: return {'g', '+'};
    case 242: return {'z', '>'};
    case 243: return {'y', '<'};
    case 248: return {'f', 'o'};
    case 249: case 250: return {'~', '.'};
    default: return {0, kGreekMaths[code - 224]};
  }
  // clang-format on
}

int VisibleRows(int lines, int columns) {
  if (lines < kMinimumLines || columns < kColumns) return 0;
  return std::min(lines, kRows);
}

std::vector<std::string> SizeNotice(int columns, int lines) {
  const std::vector<std::string> words = {
      // clang-format off
      "Velthorix", "needs", "a", "terminal", "of", "at", "least",
      std::to_string(kColumns) + " x " + std::to_string(kMinimumLines),
      "characters;", "this", "one", "is",
      std::to_string(columns) + " x " + std::to_string(lines) + ";",
      // Nothing typed reaches the hidden screen meanwhile.
      "keys", "are", "ignored", "until", "the", "terminal", "is", "large", "enough."
      // clang-format on
  };
  std::vector<std::string> out;
  std::string line;
  for (const auto& w : words) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + w.size()) > columns) {
      out.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + w;
  }
  out.push_back(line);
  return out;
}

}  // namespace vx::terminal
