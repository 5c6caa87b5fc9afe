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

EditedLine EditLine(screen::Screen& s, std::string text, int longest, bool digits_only) {
  s.console.Write(text);
  s.console.Write(std::string(1, kCursorGlyph));
  for (;;) {
    // The cursor stands just after the glyph.
    const int row = s.console.cursor_row();
    const int column = s.console.cursor_column();
    const terminal::Key key = s.keyboard.ReadKey();
    if (key == terminal::kAcceptKey) return {LineEnd::Accept, std::move(text)};
    if (key.extended()) continue;
    switch (key.code()) {
      case terminal::code::Esc: return {LineEnd::Cancel, std::move(text)};
      case terminal::code::Enter:
      case terminal::code::Tab:
        PutAt(s, row, column - 1, ' ');
        return {LineEnd::Next, std::move(text)};
      case terminal::code::Backspace:
        if (!text.empty()) {
          PutAt(s, row, column - 1, ' ');
          PutAt(s, row, column - 2, kCursorGlyph);
          text.pop_back();
        }
        break;
      default:
        if (Takes(key.code(), digits_only) && static_cast<int>(text.size()) < longest) {
          s.console.Locate(row, column - 1);
          s.console.Write(std::string{static_cast<char>(key.code()), kCursorGlyph});
          text += static_cast<char>(key.code());
        }
        break;
    }
  }
}

}  // namespace vx::profile
