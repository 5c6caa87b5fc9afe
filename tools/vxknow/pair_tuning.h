// Choosing the pair table from the texts it will pack.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "knowledge/knowledge_base.h"
#include "vxknow/sources.h"

namespace vx::tools {

// The text bodies the packer works on: each question and diagnosis text
// without its four-character prefix field.
std::vector<std::string> PackableTexts(const Sources& src);

// Bytes the texts take when packed with the entries.
std::size_t PackedSize(const knowledge::PairTableEntries& pairs,
                       const std::vector<std::string>& texts);

// The 127 pairs of letters and blanks that pack the texts into the fewest
// bytes, chosen one at a time: each round counts the pairs left unpacked
// and adds the candidate that saves the most. Sorted for reading.
knowledge::PairTableEntries SuggestPairs(const std::vector<std::string>& texts);

}  // namespace vx::tools
