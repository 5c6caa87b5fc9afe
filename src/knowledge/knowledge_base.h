// The knowledge tables: what the data files and the built-in lists hold,
// and the two small operations that read the data files' numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "knowledge/node_line.h"

namespace vx::knowledge {

// Lines of the data files; entry 0 of each table stays empty.
inline constexpr int kQuestionCount = 79;   // Q.DAT
inline constexpr int kDiagnosisCount = 75;  // A.DAT
inline constexpr int kNodeCount = 270;      // M.DAT
inline constexpr int kPairCount = 127;

// The facts a node may test: 1-188. Question line n asks fact 109 + n.
inline constexpr int kLastFact = 188;
inline constexpr int kQuestionFactBase = 109;

using PairTableEntries = std::array<std::string, kPairCount>;

struct KnowledgeBase {
  std::array<std::string, 11> ComplaintNames{};
  std::array<int, 11> ComplaintStart{};
  std::array<std::int32_t, 11> ComplaintSymptoms{};
  PairTableEntries PairTable{};
  // [sex group: 1 male, 0 female][0 lowest, 1 highest][height step 0-14]
  int HeightWeightTable[2][2][15] = {};
  std::array<std::string, kQuestionCount + 1> QuestionLines{};
  std::array<std::string, kDiagnosisCount + 1> DiagnosisLines{};
  std::array<NodeLine, kNodeCount + 1> NodeLines{};
};

// The value of a hexadecimal field of M.DAT ("000"-"FFF"): each character
// from the right is worth its digit times 16 to the power of its distance
// from the right end; a character above "9" counts as its code - 55.
// The result is kept within -32768..32767 whatever the text.
int HexValue(std::string_view text);

// The subject's weight for height and sex: -1 below the normal range,
// 1 within it (both bounds count), 2 above it, 0 for a height the table
// does not cover.
int WeightClass(const KnowledgeBase& kb, int sex, int height_inches, int weight_pounds);

// The three fields of a node line: characters 1-3 (the fact, "000" for a
// leaf), characters 4-6 (the yes-next line) and the last three characters
// (the no-next line, or a leaf's diagnosis).
std::string_view FactField(std::string_view node_line);
std::string_view YesField(std::string_view node_line);
std::string_view NoField(std::string_view node_line);
inline bool IsLeaf(std::string_view node_line) { return FactField(node_line) == "000"; }

}  // namespace vx::knowledge
