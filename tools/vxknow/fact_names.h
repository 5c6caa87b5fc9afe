// The names the tree sources give the facts a node can test without a
// question line: the subject's age, sex, the ticked symptoms and history
// items, and the weight classes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::tools {

// The fact a built-in name stands for ("fever" -> 74, "age>=40" -> 40).
std::optional<int> BuiltInFact(std::string_view name);
// The built-in name of facts 0-111, "" for a fact that has none.
std::string BuiltInFactName(int fact);

inline constexpr int kNormalWeightFact = 109;
inline constexpr int kLastWeightFact = 111;  // underweight
inline constexpr int kOldestAgeFact = 70;  // never true: ages are capped at 69

}  // namespace vx::tools
