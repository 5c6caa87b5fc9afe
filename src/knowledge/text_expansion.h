// Coded question and diagnosis lines turned into plain text, and the lines
// that text is written as.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

// The opening phrase a two-letter prefix code stands for ("IS" -> "Is the
// subject "), or nothing for a code outside the eight.
std::optional<std::string_view> PrefixPhrase(std::string_view code);

// The plain text of a coded line: a leading "/" and two-letter code become
// the code's phrase (the fourth character is dropped); every byte of
// 128-254 becomes its pair-table entry. A "/" with an unknown code keeps
// the whole line as the opening and appends the line from character 5.
std::string ExpandText(const PairTableEntries& pairs, std::string_view line);

// The lines a plain text is written as: while more than 70 characters
// remain, break at the last blank at or before character 75 (the blank is
// dropped). Text with no blank among its first 75 characters is broken
// hard after character 75; `broke_hard` tells whether that happened.
std::vector<std::string> WrapText(std::string_view text, bool* broke_hard = nullptr);

}  // namespace vx::knowledge
