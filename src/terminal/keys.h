// Key texts as the program sees them: one character, or two for an
// extended key (code 0 followed by the key's scan code). An empty text
// means "no key" (for example an F1 press that was taken as an event).
#pragma once

#include <string>
#include <string_view>

namespace vx::terminal {

using Key = std::string;

namespace scan {
// clang-format off
inline constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64,
                     F7 = 65, F8 = 66, F9 = 67, F10 = 68;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77,
                     End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
// clang-format on
}  // namespace scan

namespace code {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
}

inline Key ExtendedKey(int scan_code) {
  return Key{'\0', static_cast<char>(scan_code)};
}
inline Key CharKey(int c) { return Key(1, static_cast<char>(c)); }

inline bool IsExtended(std::string_view k) {
  return k.size() == 2 && k[0] == '\0';
}
// The scan code of an extended key, 0 for any other key.
inline int ScanCode(std::string_view k) {
  return IsExtended(k) ? static_cast<unsigned char>(k[1]) : 0;
}
// The code of the key's first character, -1 for no key.
inline int FirstCode(std::string_view k) {
  return k.empty() ? -1 : static_cast<unsigned char>(k[0]);
}
inline bool IsEsc(std::string_view k) { return k.size() == 1 && k[0] == 27; }

// Upper-cases a one-character key (letters a-z only); other keys unchanged.
inline Key UpperKey(Key k) {
  if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') k[0] = static_cast<char>(k[0] - 32);
  return k;
}

}  // namespace vx::terminal
