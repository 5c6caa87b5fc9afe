#include "profile/line_editor.h"

#include "terminal/console.h"
#include "terminal/keyboard.h"

#include "terminal/keys.h"

namespace vx::profile {

namespace {

void PutAt(screen::Screen& s, int row, int column, char c) {
  s.console.Locate(row, column);
  s.console.Write(std::string(1, c));
}

bool Takes(int code, bool digits_only) {
  if (code < 32 || code > 126) return false;
  return !digits_only || (code >= '0' && code <= '9');
}

}  // namespace

std::string EditLine(screen::Screen& s, std::string text, int longest, bool digits_only) {
  s.console.Write(text);
  s.console.Write(std::string(1, kCursorGlyph));
  for (;;) {
    // The cursor stands just after the glyph.
    const int row = s.console.cursor_row();
    const int column = s.console.cursor_column();
    if (s.kit.OkPressed) return text;
    const terminal::Key key = s.keyboard.ReadKey();
    if (key.empty()) continue;  // F1 taken as the accept event
    const int code = terminal::FirstCode(key);
    if (terminal::IsExtended(key)) continue;
    switch (code) {
      case terminal::code::Esc:
        return kEscText;
      case terminal::code::Enter:
      case terminal::code::Tab:
        PutAt(s, row, column - 1, ' ');
        return text;
      case terminal::code::Backspace:
        if (!text.empty()) {
          PutAt(s, row, column - 1, ' ');
          PutAt(s, row, column - 2, kCursorGlyph);
          text.pop_back();
        }
        break;
      default:
        if (Takes(code, digits_only) && static_cast<int>(text.size()) < longest) {
          s.console.Locate(row, column - 1);
          s.console.Write(std::string{static_cast<char>(code), kCursorGlyph});
          text += static_cast<char>(code);
        }
        break;
    }
  }
}

}  // namespace vx::profile
