// The pair table: 127 two-character entries (letters and the blank) that
// the question and diagnosis lines are packed with. A byte of 128 + n in a
// coded line stands for entry n. The program unpacks with these entries
// and the knowledge compiler packs with them: this is the one definition.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

extern const std::array<std::string_view, kPairCount> kPairTable;

// The built-in entries as the knowledge tables hold them.
PairTableEntries BuiltInPairTable();

// Packs plain text with a set of entries into as few bytes as possible,
// left to right: each packed byte stands for two characters, every other character stands
// for itself. The first `keep` characters (a prefix field) are left as they
// are. Entries that are not two characters long are skipped.
class PairPacker {
 public:
  explicit PairPacker(const PairTableEntries& pairs);
  std::string Pack(std::string_view text, std::size_t keep = 0) const;
  // The byte standing for the pair "ab", 0 when there is none.
  unsigned char CodeFor(unsigned char a, unsigned char b) const { return code_[a * 256u + b]; }

 private:
  std::vector<unsigned char> code_;
};

std::string PackText(const PairTableEntries& pairs, std::string_view text, std::size_t keep = 0);

}  // namespace vx::knowledge
