// Coded question and diagnosis lines turned into plain text, written
// wrapped into the interrogation window, and the yes/no prompt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interrogation/knowledge_base.h"
#include "screen/screen.h"
#include "terminal/keys.h"

namespace vx::interrogation {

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

// Writes an empty line, then the line's plain text wrapped, each piece
// ending its line, at the cursor in the colours in force.
void ShowText(screen::Screen& s, const KnowledgeBase& kb, std::string_view line);

// Writes "(y/n)? " and waits for Y, N (either case) or ESC, which it
// returns as "Y", "N" or the ESC character. Other keys are ignored.
terminal::Key AskYesNo(screen::Screen& s);

}  // namespace vx::interrogation
