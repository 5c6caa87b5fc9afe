#include "knowledge/fact_names.h"

#include <charconv>

#include "knowledge/checklist_items.h"
#include "knowledge/facts.h"

namespace vx::knowledge {

namespace {

constexpr std::string_view kAgePrefix = "age>=";

// Facts 71-73 and 109-111.
struct Named {
  int fact;
  std::string_view name;
};
constexpr Named kSubjectFacts[] = {
    {fact::kMale, "male"},
    {fact::kFemale, "female"},
    {fact::kChildBearingAge, "child_bearing_age"},
    {fact::kWeightWithin, "normal_weight"},
    {fact::kWeightAbove, "overweight"},
    {fact::kWeightBelow, "underweight"},
};

template <typename Names>
std::optional<int> Find(const Names& names, std::string_view name, int first_fact) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return first_fact + static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> BuiltInFact(std::string_view name) {
  if (name.substr(0, kAgePrefix.size()) == kAgePrefix) {
    const std::string_view digits = name.substr(kAgePrefix.size());
    int n = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || n < 0 ||
        n > fact::kOldestAge) {
      return std::nullopt;
    }
    return n;
  }
  for (const Named& f : kSubjectFacts) {
    if (f.name == name) return f.fact;
  }
  if (auto f = Find(kSymptomItemNames, name, fact::kFirstSymptom)) return f;
  return Find(kHistoryItemNames, name, fact::kFirstHistory);
}

std::string BuiltInFactName(int f) {
  if (f >= 0 && f <= fact::kOldestAge) return std::string(kAgePrefix) + std::to_string(f);
  for (const Named& n : kSubjectFacts) {
    if (n.fact == f) return std::string(n.name);
  }
  if (f >= fact::kFirstSymptom && f < fact::SymptomFact(kSymptomItemCount)) {
    return std::string(kSymptomItemNames[f - fact::kFirstSymptom]);
  }
  if (f >= fact::kFirstHistory && f < fact::HistoryFact(kHistoryItemCount)) {
    return std::string(kHistoryItemNames[f - fact::kFirstHistory]);
  }
  return {};
}

}  // namespace vx::knowledge
