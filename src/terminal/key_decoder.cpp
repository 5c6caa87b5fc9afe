#include "terminal/key_decoder.h"

#include "text/cp437.h"

namespace vx::terminal {

namespace {

constexpr std::uint8_t kEsc = 0x1b;
// No key sends a longer sequence; anything longer is swallowed.
constexpr std::size_t kLongestSequence = 16;

bool IsParameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3f; }
bool IsIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2f; }
bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7e; }

}  // namespace

std::vector<Key> KeyDecoder::Feed(std::string_view bytes) {
  std::vector<Key> out;
  for (char c : bytes) Step(static_cast<std::uint8_t>(c), out);
  return out;
}

std::vector<Key> KeyDecoder::Flush() {
  std::vector<Key> out;
  if (state_ == State::Escape) out.push_back(CharKey(code::Esc));
  Reset();
  return out;
}

void KeyDecoder::Reset() {
  state_ = State::Ground;
  sequence_.clear();
  overlong_ = false;
  intermediates_ = false;
  continuation_left_ = 0;
}

void KeyDecoder::Collect(std::uint8_t b) {
  // A sequence longer than any in the table is still read to its end,
  // and then swallowed as unknown.
  overlong_ = overlong_ || sequence_.size() >= kLongestSequence;
  if (!overlong_) sequence_ += static_cast<char>(b);
}

void KeyDecoder::Restart(std::uint8_t b, std::vector<Key>& out) {
  // Broken off: drop what came so far and take the byte afresh.
  Reset();
  Ground(b, out);
}

void KeyDecoder::Step(std::uint8_t b, std::vector<Key>& out) {
  switch (state_) {
    case State::Ground: Ground(b, out); return;

    case State::Escape:
      if (b == '[') {
        state_ = State::Csi;
        sequence_ += '[';
      } else if (b == 'O') {
        state_ = State::Ss3;
        sequence_ += 'O';
      } else if (b == kEsc) {
        // Two ESCs in one burst: the first was pressed on its own.
        out.push_back(CharKey(code::Esc));
      } else if (b == '1') {
        // Alt+1 stands in for F1, which many emulators keep for themselves.
        out.push_back(ExtendedKey(scan::F1));
        Reset();
      } else if (b >= 0xc0) {
        // Alt with a non-ASCII character: swallow the whole character.
        Reset();
        StartUtf8(b, false);
      } else {
        Reset();  // any other Alt chord means nothing here
      }
      return;

    case State::Csi:
      if (sequence_.size() == 2 && b == '[') {
        state_ = State::CsiLinux;
        sequence_ += '[';
      } else if (IsParameter(b) && !intermediates_) {
        Collect(b);
      } else if (b == '$' && !intermediates_) {
        // rxvt ends its Shift-modified keys with $ (ESC [ 2 $).
        sequence_ += '$';
        Resolve(out);
      } else if (IsIntermediate(b)) {
        intermediates_ = true;
        Collect(b);
      } else if (IsFinal(b)) {
        sequence_ += static_cast<char>(b);
        Resolve(out);
      } else {
        Restart(b, out);
      }
      return;

    case State::CsiLinux:
      if (IsFinal(b)) {
        sequence_ += static_cast<char>(b);
        Resolve(out);
      } else {
        Restart(b, out);
      }
      return;

    case State::Ss3:
      if (IsParameter(b)) {
        // Some terminals put a modifier here (ESC O 2 P); it is taken off.
        Collect(b);
      } else if (IsFinal(b)) {
        sequence_ += static_cast<char>(b);
        Resolve(out);
      } else {
        Restart(b, out);
      }
      return;

    case State::Utf8:
      if ((b & 0xc0) != 0x80) {
        Restart(b, out);
        return;
      }
      code_point_ = (code_point_ << 6) | (b & 0x3f);
      if (--continuation_left_ > 0) return;
      {
        const char32_t u = code_point_;
        const bool keep = keep_character_;
        const int total = continuation_total_;
        Reset();
        // Overlong forms and surrogates are not characters.
        const bool well_formed = (total == 1 && u >= 0x80) || (total == 2 && u >= 0x800) ||
                                 (total == 3 && u >= 0x10000 && u <= 0x10ffff);
        if (!keep || !well_formed || (u >= 0xd800 && u <= 0xdfff)) return;
        if (auto code = text::UnicodeToCp437(u)) out.push_back(CharKey(*code));
      }
      return;
  }
}

void KeyDecoder::Ground(std::uint8_t b, std::vector<Key>& out) {
  if (b == kEsc) {
    state_ = State::Escape;
    sequence_.assign(1, '\x1b');
    return;
  }
  if (b == '\r' || b == '\n') {
    out.push_back(CharKey(code::Enter));
  } else if (b == 0x7f || b == 0x08) {
    out.push_back(CharKey(code::Backspace));
  } else if (b == 0) {
    // Ctrl+Space: a lone code 0 would read as the start of an extended key.
  } else if (b < 0x80) {
    out.push_back(CharKey(b));
  } else if (b >= 0xc2 && b <= 0xf4) {
    StartUtf8(b, true);
  }
  // Other bytes of 128-255 cannot start a UTF-8 character: dropped.
}

void KeyDecoder::StartUtf8(std::uint8_t b, bool keep) {
  if (b < 0xc2 || b > 0xf4) return;
  state_ = State::Utf8;
  keep_character_ = keep;
  if (b < 0xe0) {
    continuation_total_ = 1;
    code_point_ = b & 0x1f;
  } else if (b < 0xf0) {
    continuation_total_ = 2;
    code_point_ = b & 0x0f;
  } else {
    continuation_total_ = 3;
    code_point_ = b & 0x07;
  }
  continuation_left_ = continuation_total_;
}

void KeyDecoder::Resolve(std::vector<Key>& out) {
  const std::optional<Key> key =
      overlong_ || intermediates_ ? std::nullopt : KeyForSequence(sequence_);
  Reset();
  if (key) out.push_back(*key);
}

}  // namespace vx::terminal
