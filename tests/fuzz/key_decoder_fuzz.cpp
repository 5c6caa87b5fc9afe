// Any bytes, read in any pieces, with quiet times anywhere: the decoder
// gives well-formed keys, never more ESC keys than ESC bytes, and the same
// keys however the bytes were split between reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/keys.h"

using vx::terminal::Key;
using vx::terminal::KeyDecoder;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool WellFormed(const Key& k) {
  if (!k.extended()) return k.code() != 0;
  const int scan = k.scan();
  return (scan >= 59 && scan <= 68) || scan == 71 || scan == 72 || scan == 73 || scan == 75 ||
         scan == 77 || (scan >= 79 && scan <= 83);
}

void Append(std::vector<Key>& to, std::vector<Key> keys) {
  for (auto& k : keys) {
    Check(WellFormed(k));
    to.push_back(std::move(k));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses how the rest is cut into reads.
  const unsigned cut = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  KeyDecoder whole;
  std::vector<Key> at_once;
  Append(at_once, whole.Feed(bytes));
  Append(at_once, whole.Flush());
  Check(!whole.Pending());

  KeyDecoder pieces;
  std::vector<Key> piecewise;
  for (std::size_t at = 0, n = 0; at < bytes.size(); at += n) {
    n = 1 + (cut + at) % 7;
    Append(piecewise, pieces.Feed(bytes.substr(at, n)));
  }
  Append(piecewise, pieces.Flush());
  Check(piecewise == at_once);

  // Byte 0xFF (never part of a key) stands for a quiet time here.
  KeyDecoder quiet;
  std::vector<Key> with_quiet;
  std::size_t escape_bytes = 0;
  for (char c : bytes) {
    if (static_cast<std::uint8_t>(c) == 0xff) {
      Append(with_quiet, quiet.Flush());
      Check(!quiet.Pending());
    } else {
      escape_bytes += c == 0x1b;
      Append(with_quiet, quiet.Feed(std::string_view(&c, 1)));
    }
  }
  Append(with_quiet, quiet.Flush());
  std::size_t escape_keys = 0;
  for (const auto& k : with_quiet) escape_keys += k == vx::terminal::kEscKey;
  Check(escape_keys <= escape_bytes);
  return 0;
}
