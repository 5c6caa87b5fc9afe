// The one-line editor of the profile form. It draws its own cursor, a
// small filled square, instead of the console's cursor.
#pragma once

#include <string>

#include "screen/screen.h"

namespace vx::profile {

// The editor's cursor: code page 437 code 254, a small filled square.
inline constexpr char kCursorGlyph = static_cast<char>(254);
// What EditLine returns when ESC ended the editing.
inline const std::string kEscText(1, '\x1b');

// Edits `text` at the console's cursor position: printable characters
// (digits only when `digits_only`) are appended while the text is shorter
// than `longest`, Backspace drops the last one, Enter or Tab ends the
// editing, ESC abandons it (returning kEscText), and an F1 press (which
// sets OkPressed) ends it with the text typed so far. Every other key is
// ignored.
std::string EditLine(screen::Screen& s, std::string text, int longest, bool digits_only);

}  // namespace vx::profile
