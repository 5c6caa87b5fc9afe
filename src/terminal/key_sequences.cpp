// The escape sequences of function, cursor and keypad keys, as sent by
// xterm and its kin, the Linux console, rxvt, tmux and screen. Several
// sequences stand for one key; modifier parameters (Shift, Ctrl, Alt) are
// taken off before the look-up, so Shift+F1 is F1 and Ctrl+Up is Up.
#include <array>
#include <string>

#include "terminal/key_decoder.h"

namespace vx::terminal {

namespace {

struct SequenceKey {
  std::string_view bytes;
  // clang-format off
  int scan;       // the extended key's scan code, or 0 for a character key
  // clang-format on
  char character;  // the character key, when scan is 0
};

constexpr SequenceKey Ext(std::string_view bytes, int scan) { return {bytes, scan, 0}; }
constexpr SequenceKey Chr(std::string_view bytes, char c) { return {bytes, 0, c}; }

constexpr auto kSequences = std::to_array<SequenceKey>({
    // F1-F4: SS3 form (xterm, tmux, screen, VT100), the CSI form that
    // remains of xterm's modified keys (ESC [ 1 ; 2 P), rxvt's tilde form
    // and the Linux console's double bracket.
    // clang-format off
    Ext("\x1bOP", scan::F1), Ext("\x1b[P", scan::F1), Ext("\x1b[11~", scan::F1), Ext("\x1b[[A", scan::F1),
    Ext("\x1bOQ", scan::F2), Ext("\x1b[Q", scan::F2), Ext("\x1b[12~", scan::F2), Ext("\x1b[[B", scan::F2),
    Ext("\x1bOR", scan::F3), Ext("\x1b[R", scan::F3), Ext("\x1b[13~", scan::F3), Ext("\x1b[[C", scan::F3),
    Ext("\x1bOS", scan::F4), Ext("\x1b[S", scan::F4), Ext("\x1b[14~", scan::F4), Ext("\x1b[[D", scan::F4),
    Ext("\x1b[15~", scan::F5), Ext("\x1b[[E", scan::F5),
    Ext("\x1b[17~", scan::F6), Ext("\x1b[18~", scan::F7), Ext("\x1b[19~", scan::F8),
    Ext("\x1b[20~", scan::F9), Ext("\x1b[21~", scan::F10),
    // clang-format on

    // Cursor keys: normal and application mode; rxvt's Shift (ESC [ a)
    // and Ctrl (ESC O a) forms.
    // clang-format off
    Ext("\x1b[A", scan::Up), Ext("\x1bOA", scan::Up), Ext("\x1b[a", scan::Up), Ext("\x1bOa", scan::Up),
    Ext("\x1b[B", scan::Down), Ext("\x1bOB", scan::Down), Ext("\x1b[b", scan::Down), Ext("\x1bOb", scan::Down),
    Ext("\x1b[C", scan::Right), Ext("\x1bOC", scan::Right), Ext("\x1b[c", scan::Right), Ext("\x1bOc", scan::Right),
    Ext("\x1b[D", scan::Left), Ext("\x1bOD", scan::Left), Ext("\x1b[d", scan::Left), Ext("\x1bOd", scan::Left),

    // The editing block.
    Ext("\x1b[H", scan::Home), Ext("\x1bOH", scan::Home), Ext("\x1b[1~", scan::Home), Ext("\x1b[7~", scan::Home),
    Ext("\x1b[F", scan::End), Ext("\x1bOF", scan::End), Ext("\x1b[4~", scan::End), Ext("\x1b[8~", scan::End),
    Ext("\x1b[2~", scan::Ins), Ext("\x1b[3~", scan::Del),
    Ext("\x1b[5~", scan::PgUp), Ext("\x1b[6~", scan::PgDn),
    // clang-format on

    // The numeric keypad in application mode types what its keys say.
    Chr("\x1bOM", 13),
    // clang-format off
    Chr("\x1bOp", '0'), Chr("\x1bOq", '1'), Chr("\x1bOr", '2'), Chr("\x1bOs", '3'), Chr("\x1bOt", '4'),
    Chr("\x1bOu", '5'), Chr("\x1bOv", '6'), Chr("\x1bOw", '7'), Chr("\x1bOx", '8'), Chr("\x1bOy", '9'),
    Chr("\x1bOj", '*'), Chr("\x1bOk", '+'), Chr("\x1bOl", ','), Chr("\x1bOm", '-'), Chr("\x1bOn", '.'),
    Chr("\x1bOo", '/'), Chr("\x1bOX", '='),
    // clang-format on
});

bool IsDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The sequence with its modifier parameters taken off, or an empty text
// for a sequence that no key sends (private or intermediate bytes).
std::string Normalise(std::string_view seq) {
  if (seq.size() < 3 || seq[0] != '\x1b') return {};
  const char final_byte = seq.back();
  if (seq[1] == 'O') return std::string{"\x1bO"} + final_byte;  // ESC O 2 P is ESC O P
  if (seq[1] != '[') return {};
  if (seq.size() == 4 && seq[2] == '[') return std::string(seq);  // ESC [ [ A
  std::string_view params = seq.substr(2, seq.size() - 3);
  // Only the first parameter names the key; the second is its modifiers.
  if (const auto semicolon = params.find(';'); semicolon != std::string_view::npos) {
    params = params.substr(0, semicolon);
  }
  if (!IsDigits(params)) return {};
  char final_key = final_byte;
  // rxvt marks modified tilde keys with $ (Shift), ^ (Ctrl) or @ (both).
  if ((final_key == '$' || final_key == '^' || final_key == '@') && !params.empty()) {
    final_key = '~';
  }
  // ESC [ 1 ; 5 A is Ctrl+Up: the "1" only holds the modifier's place.
  if (final_key != '~' && params == "1") params = {};
  return std::string{"\x1b["} + std::string(params) + final_key;
}

}  // namespace

std::optional<Key> KeyForSequence(std::string_view sequence) {
  const std::string normal = Normalise(sequence);
  if (normal.empty()) return std::nullopt;
  for (const auto& entry : kSequences) {
    if (entry.bytes == normal) {
      return entry.scan != 0 ? ExtendedKey(entry.scan) : CharKey(entry.character);
    }
  }
  return std::nullopt;
}

}  // namespace vx::terminal
