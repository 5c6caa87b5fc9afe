#include "knowledge/pair_table.h"

#include <algorithm>

namespace vx::knowledge {

// Chosen by `vxknow pairs <knowledge-dir>` from the question and diagnosis
// texts: the pairs whose packing saves the most bytes, in alphabetical
// order. When the texts change much, run it again and paste its table
// here; then rebuild the compiled fixture (tests/fixtures/startup), which
// a test compares with the compiler's output.
// clang-format off
const std::array<std::string_view, kPairCount> kPairTable = {
    " E", " S", " U", " a", " b", " c", " d", " e", " f", " g", " h", " l",
    " m", " o", " p", " s", " t", " u", " w", "AR", "CY", "EL", "EN", "ME",
    "ON", "RG", "a ", "ab", "ac", "ad", "ak", "al", "am", "an", "ar", "as",
    "at", "au", "bl", "ch", "ck", "cy", "d ", "da", "di", "do", "e ", "ed",
    "ee", "ei", "el", "em", "en", "ep", "er", "es", "et", "ev", "f ", "fe",
    "ft", "g ", "ge", "gh", "gn", "h ", "ha", "he", "ho", "ic", "id", "il",
    "in", "ir", "is", "it", "ks", "lc", "le", "li", "lo", "lu", "ly", "me",
    "nd", "ne", "ng", "ni", "no", "o ", "oc", "od", "ol", "om", "on", "or",
    "os", "ou", "ow", "p ", "pa", "po", "pp", "r ", "re", "ri", "ro", "s ",
    "se", "sk", "ss", "st", "sw", "t ", "th", "ti", "to", "tr", "ts", "ul",
    "un", "ur", "vo", "w ", "wi", "y ", "ys"};
// clang-format on

PairTableEntries BuiltInPairTable() {
  PairTableEntries out;
  for (int i = 0; i < kPairCount; ++i) out[i] = std::string(kPairTable[i]);
  return out;
}

PairPacker::PairPacker(const PairTableEntries& pairs) : code_(std::size_t{256} * 256, 0) {
  // The first entry of a pair wins should one be listed twice.
  for (int n = kPairCount - 1; n >= 0; --n) {
    const std::string& e = pairs[n];
    if (e.size() == 2) {
      code_[static_cast<unsigned char>(e[0]) * 256u + static_cast<unsigned char>(e[1])] =
          static_cast<unsigned char>(128 + n);
    }
  }
}

std::string PairPacker::Pack(std::string_view text, std::size_t keep) const {
  // Left to right, a pair wherever one starts. That is already the fewest
  // bytes: taking a pair never costs more than leaving its first character
  // alone, since the text after one more character never packs smaller.
  keep = std::min(keep, text.size());
  std::string out(text.substr(0, keep));
  for (std::size_t i = keep; i < text.size();) {
    const unsigned char code =
        i + 1 < text.size()
            ? CodeFor(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]))
            : 0;
    if (code) {
      out += static_cast<char>(code);
      i += 2;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string PackText(const PairTableEntries& pairs, std::string_view text, std::size_t keep) {
  return PairPacker(pairs).Pack(text, keep);
}

}  // namespace vx::knowledge
