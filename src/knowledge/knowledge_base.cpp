#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

int HexValue(std::string_view text) {
  // The sum of digit x 16^distance, taken from the left (Horner's rule),
  // which is the same sum. Once it leaves the 16-bit range it never comes
  // back: each step multiplies it by 16 and adds a digit of at most 200 in
  // size. So a text that is no field at all stops there, clamped.
  long value = 0;
  for (char c : text) {
    const int code = static_cast<unsigned char>(c);
    value = value * 16 + (code > 57 ? code - 55 : code - 48);
    if (value > 32767) return 32767;
    if (value < -32768) return -32768;
  }
  return static_cast<int>(value);
}

int WeightClass(const KnowledgeBase& kb, int sex, int height_inches, int weight_pounds) {
  const int shortest = sex == 2 ? 62 : 58;
  if (height_inches < shortest || height_inches > shortest + 14) return 0;
  const int h = height_inches - shortest;
  const int g = sex == 2 ? 1 : 0;
  if (kb.HeightWeightTable[g][0][h] > weight_pounds) return -1;
  if (kb.HeightWeightTable[g][1][h] < weight_pounds) return 2;
  return 1;
}

std::string_view FactField(std::string_view node_line) { return node_line.substr(0, 3); }

std::string_view YesField(std::string_view node_line) {
  return node_line.size() > 3 ? node_line.substr(3, 3) : std::string_view{};
}

std::string_view NoField(std::string_view node_line) {
  return node_line.size() > 3 ? node_line.substr(node_line.size() - 3) : node_line;
}

}  // namespace vx::knowledge
