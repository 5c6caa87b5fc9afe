// The walk on screen: each question written wrapped into the interrogation
// window with its yes/no prompt, and the diagnosis at the end.
#pragma once

#include <functional>

#include <string_view>

#include "knowledge/knowledge_state.h"
#include "knowledge/walk.h"
#include "screen/screen.h"
#include "terminal/keys.h"

namespace vx::interrogation {

// Writes an empty line, then the line's plain text wrapped, each piece
// ending its line, at the cursor in the colours in force.
void ShowText(screen::Screen& s, const knowledge::KnowledgeBase& kb, std::string_view line);

// Writes "(y/n)? " and waits for Y, N (either case) or ESC, which it
// returns as "Y", "N" or the ESC character. Other keys are ignored.
terminal::Key AskYesNo(screen::Screen& s);

// The walk on screen: each question and its answer written at the cursor,
// the answer read from the keyboard (ESC cancels), the answers kept in
// AnswerTable.
knowledge::WalkResult WalkTree(screen::Screen& s, knowledge::KnowledgeState& ks, int start);

// Writes "POSSIBLE DIAGNOSIS:" and the diagnosis that the leaf at `line`
// names and shows them; then runs `before_prompt` (keeping the record),
// drops the keys typed ahead, so that none dismisses a diagnosis nobody
// has seen, writes the key prompt and waits for a key.
void ShowDiagnosis(screen::Screen& s, const knowledge::KnowledgeBase& kb, int line,
                   const std::function<void()>& before_prompt);

}  // namespace vx::interrogation
