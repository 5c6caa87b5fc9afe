// The names the knowledge sources give the facts known before the walk
// (0-111): the subject's age ("age>=40"), sex, the checklist items and the
// weight classes. The questions' facts (112-188) are named by the sources
// themselves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::knowledge {

// The fact a built-in name stands for ("fever" -> 74, "age>=40" -> 40).
std::optional<int> BuiltInFact(std::string_view name);
// The built-in name of facts 0-111, "" for a fact that has none.
std::string BuiltInFactName(int fact);

}  // namespace vx::knowledge
