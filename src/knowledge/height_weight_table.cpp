#include "knowledge/height_weight_table.h"

#include <string>

#include "knowledge/load_knowledge.h"
#include "os/device_error.h"

namespace vx::knowledge {

namespace {

[[noreturn]] void Fault(const os::TextFile& f, int line, const std::string& message) {
  throw os::DeviceError(os::err::DeviceIO, f.name(), "line " + std::to_string(line), message);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool IsDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  int digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) ++digits;
  }
  while (i < s.size() && IsBlank(s[i])) ++i;
  return digits > 0 && i == s.size();
}

void ReadHeightWeightTable(KnowledgeBase& kb, os::TextFile& f) {
  for (int g = 1; g >= 0; --g) {
    for (int b = 0; b <= 1; ++b) {
      for (int k = 1; k <= 15; ++k) {
        const std::string field = f.ReadField();
        const int line = f.line();
        if (!IsDecimalNumber(field)) Fault(f, line, "Field \"" + field + "\" is not a number");
        const double v = RoundHalfEven(FieldValue(field));
        // The table holds 16-bit numbers; a larger field is no weight.
        if (!(v >= -32768 && v <= 32767)) Fault(f, line, "Number out of range");
        const int weight = static_cast<int>(RoundHalfEven(v / k));
        if (weight < 1 || weight > kHeaviestBound) {
          Fault(
              f, line,
              "Weight " + std::to_string(weight) + " outside 1-" + std::to_string(kHeaviestBound));
        }
        kb.HeightWeightTable[g][b][k - 1] = weight;
        if (b == 1 && kb.HeightWeightTable[g][0][k - 1] > weight) {
          Fault(f, line,
                "Highest weight " + std::to_string(weight) + " below lowest " +
                    std::to_string(kb.HeightWeightTable[g][0][k - 1]));
        }
      }
    }
  }
}

}  // namespace vx::knowledge
