// Coded text of any bytes expands without reading past the pair table and
// wraps into lines of at most 75 characters that lose nothing but the
// blanks they break at; plain text packs and expands back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "knowledge/pair_table.h"
#include "knowledge/text_expansion.h"

namespace {
const vx::knowledge::PairTableEntries kPairs = vx::knowledge::BuiltInPairTable();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vx::knowledge;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::string text = ExpandText(kPairs, line);
  if (text.size() > 2 * (19 + 2 * line.size())) std::abort();

  bool hard = false;
  const auto lines = WrapText(text, &hard);
  std::size_t kept = 0;
  for (const auto& l : lines) {
    if (l.size() > 75) std::abort();
    if (!hard && l.size() > 74) std::abort();
    kept += l.size();
  }
  // Each break but a hard one drops exactly one blank.
  if (!hard && kept + lines.size() - 1 != text.size()) std::abort();
  if (kept > text.size()) std::abort();

  // Text without pair bytes and without a leading "/" packs and expands
  // back to itself.
  for (unsigned char c : line) {
    if (c >= 128) return 0;
  }
  if (!line.empty() && line[0] == '/') return 0;
  const std::string packed = PackText(kPairs, line);
  if (packed.size() > line.size() || ExpandText(kPairs, packed) != line) std::abort();
  return 0;
}
