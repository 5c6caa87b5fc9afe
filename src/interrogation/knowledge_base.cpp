#include "interrogation/knowledge_base.h"

#include <algorithm>

#include "program.h"

namespace vx::interrogation {

int HexValue(std::string_view text) {
  // A double holds every sum the formula can reach for any practical
  // length; the clamp keeps a text that is no field at all harmless.
  double value = 0, weight = 1;
  for (std::size_t i = text.size(); i-- > 0;) {
    const int code = static_cast<unsigned char>(text[i]);
    const int digit = code > 57 ? code - 55 : code - 48;
    value += digit * weight;
    weight *= 16;
  }
  return static_cast<int>(std::clamp(value, -32768.0, 32767.0));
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

int WeightClass(const Program& p) {
  const auto& s = p.SubjectProfile;
  return WeightClass(p.Knowledge, s.Sex, s.HeightInches, s.WeightPounds);
}

std::string_view FactField(std::string_view node_line) { return node_line.substr(0, 3); }

std::string_view YesField(std::string_view node_line) {
  return node_line.size() > 3 ? node_line.substr(3, 3) : std::string_view{};
}

std::string_view NoField(std::string_view node_line) {
  return node_line.size() > 3 ? node_line.substr(node_line.size() - 3) : node_line;
}

}  // namespace vx::interrogation
