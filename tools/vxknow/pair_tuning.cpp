#include "vxknow/pair_tuning.h"

#include <algorithm>
#include <array>
#include <set>

#include "knowledge/pair_table.h"

namespace vx::tools {

namespace in = vx::knowledge;

namespace {

bool IsPairCharacter(unsigned char c) {
  return c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Frequent pairs in English, for a corpus too small to give 127 of its own.
constexpr std::array<std::string_view, 40> kFallback = {
    "e ", "th", "he", "s ", "in", "er", "an", "re", "d ", "on", "t ", " t", "en", "n ",
    "ti", "es", " a", "or", "te", "at", "ed", "is", "nd", "y ", "ar", "al", "st", "le",
    "ng", "to", "it", "ou", "se", "nt", "ha", "f ", "ea", "ve", "co", "ri"};

}  // namespace

std::vector<std::string> PackableTexts(const Sources& src) {
  std::vector<std::string> texts;
  for (const auto* list : {&src.questions, &src.diagnoses}) {
    for (const auto& e : *list) {
      const bool prefixed = !e.text.empty() && e.text[0] == '/';
      texts.push_back(prefixed && e.text.size() > 4 ? e.text.substr(4) : e.text);
    }
  }
  return texts;
}

std::size_t PackedSize(const in::PairTableEntries& pairs, const std::vector<std::string>& texts) {
  const in::PairPacker packer(pairs);
  std::size_t size = 0;
  for (const auto& t : texts) size += packer.Pack(t).size();
  return size;
}

in::PairTableEntries SuggestPairs(const std::vector<std::string>& texts) {
  in::PairTableEntries table{};
  std::set<std::string> chosen;
  constexpr int kCandidates = 24;  // tried exactly each round
  for (int round = 0; round < in::kPairCount; ++round) {
    // Count the pairs of characters that the table leaves unpacked.
    const in::PairPacker packer(table);
    std::array<int, std::size_t{256} * 256> count{};
    for (const auto& t : texts) {
      const std::string packed = packer.Pack(t);
      for (std::size_t i = 0; i + 1 < packed.size(); ++i) {
        const auto a = static_cast<unsigned char>(packed[i]);
        const auto b = static_cast<unsigned char>(packed[i + 1]);
        if (IsPairCharacter(a) && IsPairCharacter(b)) ++count[a * 256u + b];
      }
    }
    std::vector<std::pair<int, std::string>> ranked;
    for (unsigned i = 0; i < count.size(); ++i) {
      if (count[i] > 0) {
        std::string pair{static_cast<char>(i / 256), static_cast<char>(i % 256)};
        if (!chosen.count(pair)) ranked.emplace_back(count[i], pair);
      }
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
      return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    if (ranked.size() > kCandidates) ranked.resize(kCandidates);

    std::string best;
    std::size_t best_size = 0;
    for (const auto& [n, pair] : ranked) {
      table[round] = pair;
      const std::size_t size = PackedSize(table, texts);
      if (best.empty() || size < best_size) {
        best = pair;
        best_size = size;
      }
    }
    if (best.empty()) {
      // Nothing left to gain: fill up with common English pairs, then any.
      for (std::string_view pair : kFallback) {
        if (best.empty() && !chosen.count(std::string(pair))) best = pair;
      }
      for (char a = 'a'; a <= 'z' && best.empty(); ++a) {
        for (char b = 'a'; b <= 'z' && best.empty(); ++b) {
          if (!chosen.count(std::string{a, b})) best = std::string{a, b};
        }
      }
    }
    table[round] = best;
    chosen.insert(best);
  }
  std::sort(table.begin(), table.end());
  return table;
}

}  // namespace vx::tools
