// Keys as the program sees them: a character (its code page 437 code), or
// an extended key (function, cursor and editing keys), which the keyboard
// delivers as code 0 followed by the key's scan code.
#pragma once

#include <cstdint>
#include <ostream>

namespace vx::terminal {

class Key;
constexpr Key CharKey(int code);
constexpr Key ExtendedKey(int scan_code);

class Key {
 public:
  bool extended() const { return extended_; }
  // The key's first code: the character's code, 0 for an extended key.
  int code() const { return extended_ ? 0 : value_; }
  // The scan code of an extended key, 0 for a character.
  int scan() const { return extended_ ? value_ : 0; }
  // Whether this is the character `c` (compared as it stands, not
  // upper-cased).
  bool Is(char c) const { return !extended_ && value_ == static_cast<std::uint8_t>(c); }
  // The key with the letters a-z upper-cased; other keys unchanged.
  Key Upper() const {
    return !extended_ && value_ >= 'a' && value_ <= 'z' ? CharKey(value_ - 32) : *this;
  }

  friend bool operator==(const Key&, const Key&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Key& k) {
    return out << (k.extended_ ? "ext:" : "chr:") << static_cast<int>(k.value_);
  }

 private:
  friend constexpr Key CharKey(int code);
  friend constexpr Key ExtendedKey(int scan_code);
  constexpr Key(bool extended, int value)
      : extended_(extended), value_(static_cast<std::uint8_t>(value)) {}

  bool extended_;
  std::uint8_t value_;
};

constexpr Key CharKey(int code) { return Key(false, code); }
constexpr Key ExtendedKey(int scan_code) { return Key(true, scan_code); }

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

// F1, shown as "<F1> OK": the key each form and list takes as "accept".
// Alt+1 sends it too, for terminals that keep F1 for themselves.
inline constexpr Key kAcceptKey = ExtendedKey(scan::F1);
inline constexpr Key kEnterKey = CharKey(code::Enter);
inline constexpr Key kEscKey = CharKey(code::Esc);

}  // namespace vx::terminal
