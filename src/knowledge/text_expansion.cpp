#include "knowledge/text_expansion.h"

#include <array>
#include <utility>

namespace vx::knowledge {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPrefixes = {{
    {"Is", "Is the subject's "},
    {"IS", "Is the subject "},
    {"DS", "Does the subject "},
    {"Ds", "Does the subject's "},
    {"HS", "Has the subject "},
    {"Hs", "Has the subject's "},
    {"As", "Are the subject's "},
    {"TS", "The subject may "},
}};

constexpr std::size_t kWrapAbove = 70;  // longer text is wrapped
constexpr std::size_t kWrapScan = 75;   // the last position a break may use

// Characters from 1-based position `from` to the end, "" past the end.
std::string_view From(std::string_view s, std::size_t from) {
  return from - 1 < s.size() ? s.substr(from - 1) : std::string_view{};
}

}  // namespace

std::optional<std::string_view> PrefixPhrase(std::string_view code) {
  for (const auto& [c, phrase] : kPrefixes) {
    if (c == code) return phrase;
  }
  return std::nullopt;
}

std::string ExpandText(const PairTableEntries& pairs, std::string_view line) {
  std::string opened;
  if (!line.empty() && line[0] == '/') {
    const auto phrase = PrefixPhrase(line.substr(1, 2));
    opened.append(phrase ? *phrase : line);
    opened.append(From(line, 5));
    line = opened;
  }
  std::string out;
  out.reserve(line.size() * 2);
  for (char c : line) {
    const auto code = static_cast<unsigned char>(c);
    // 255 has no entry; it cannot come from a checked data file and is
    // left as it is rather than read past the table.
    if (code >= 128 && code - 128 < kPairCount) {
      out += pairs[code - 128];
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> WrapText(std::string_view t, bool* broke_hard) {
  if (broke_hard) *broke_hard = false;
  std::vector<std::string> lines;
  while (t.size() > kWrapAbove) {
    std::size_t i = kWrapScan;  // 1-based; past the end counts as not blank
    while (i > 0 && (i > t.size() || t[i - 1] != ' ')) --i;
    if (i == 0) {
      // No blank to break at: a hard break after column 75, so the text
      // is shown whole instead of the rule finding no end.
      if (broke_hard) *broke_hard = true;
      lines.emplace_back(t.substr(0, kWrapScan));
      if (t.size() <= kWrapScan) return lines;
      t = t.substr(kWrapScan);
      continue;
    }
    lines.emplace_back(t.substr(0, i - 1));
    t = t.substr(i);
  }
  lines.emplace_back(t);
  return lines;
}

}  // namespace vx::knowledge
