// HexValue on any text stays a 16-bit number, and on a three-digit
// upper-case field it is the field's hexadecimal value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "knowledge/knowledge_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int v = vx::knowledge::HexValue(text);
  if (v < -32768 || v > 32767) std::abort();
  if (size == 3) {
    int expected = 0;
    for (char c : text) {
      if (c >= '0' && c <= '9') {
        expected = expected * 16 + (c - '0');
      } else if (c >= 'A' && c <= 'F') {
        expected = expected * 16 + (c - 'A' + 10);
      } else {
        return 0;
      }
    }
    if (v != expected) std::abort();
  }
  return 0;
}
