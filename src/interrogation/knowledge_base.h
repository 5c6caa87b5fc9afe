// The knowledge tables: what the data files and the built-in lists hold.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vx::interrogation {

struct KnowledgeBase {
  std::array<std::string, 11> ComplaintNames{};
  std::array<int, 11> ComplaintStart{};
  std::array<std::int32_t, 11> ComplaintSymptoms{};
  std::array<int, 35> HelpTopicOffsets{};
  std::array<std::string, 127> PairTable{};
  int HeightWeightTable[2][2][15] = {};
  std::array<std::string, 80> QuestionLines{};    // 1-79 filled
  std::array<std::string, 76> DiagnosisLines{};   // 1-75 filled
  std::array<std::string, 271> NodeLines{};       // 1-270 filled
};

}  // namespace vx::interrogation
