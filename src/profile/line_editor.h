// The one-line editor of the profile form. It draws its own cursor, a
// small filled square, instead of the console's cursor.
#pragma once

#include <string>

#include "screen/screen.h"

namespace vx::profile {

// The editor's cursor: code page 437 code 254, a small filled square.
inline constexpr char kCursorGlyph = static_cast<char>(254);

// How the editing of a line ended.
enum class LineEnd {
  Next,    // Enter or Tab: on to the next field; the glyph is wiped
  Accept,  // F1: the form is accepted; the glyph stays
  Cancel,  // ESC: the form is left and what was typed is dropped
};

struct EditedLine {
  LineEnd end;
  std::string text;  // as typed so far (meaningless after Cancel)
};

// Edits `text` at the console's cursor position: printable characters
// (digits only when `digits_only`) are appended while the text is shorter
// than `longest`, Backspace drops the last one, and Enter, Tab, F1 or ESC
// ends the editing. Every other key is ignored.
EditedLine EditLine(screen::Screen& s, std::string text, int longest, bool digits_only);

}  // namespace vx::profile
