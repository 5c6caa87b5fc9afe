#include "vxknow/fact_names.h"

#include <array>
#include <charconv>

namespace vx::tools {

namespace {

// Facts 71-111 in order.
constexpr std::array<std::string_view, 41> kNames = {
    "male", "female", "child_bearing_age",
    // symptom items a-x: facts 74-97
    "fever", "headache", "vomiting", "cough", "sneezing", "sore_throat", "fatigue", "diarrhea",
    "loss_of_appetite", "aching_joints", "weight_loss", "anxious", "recurrent_fever",
    "recurrent_headache", "recurrent_vomiting", "persistent_cough", "runny_nose", "hoarseness",
    "nausea", "constipation", "abdominal_pain", "rash", "weight_gain", "depression",
    // history items a-k: facts 98-108
    "smoking", "second_hand_smoke", "alcohol", "heavy_alcohol", "coffee_tea", "medication",
    "recent_illness", "diabetic", "pregnant", "recently_gave_birth", "breastfeeding",
    // weight classes: facts 109-111
    "normal_weight", "overweight", "underweight"};

constexpr int kFirstNamed = 71;
constexpr std::string_view kAgePrefix = "age>=";

}  // namespace

std::optional<int> BuiltInFact(std::string_view name) {
  if (name.substr(0, kAgePrefix.size()) == kAgePrefix) {
    const std::string_view digits = name.substr(kAgePrefix.size());
    int n = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
        n < 0 || n > kOldestAgeFact) {
      return std::nullopt;
    }
    return n;
  }
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return kFirstNamed + static_cast<int>(i);
  }
  return std::nullopt;
}

std::string BuiltInFactName(int fact) {
  if (fact >= 0 && fact <= kOldestAgeFact) return std::string(kAgePrefix) + std::to_string(fact);
  if (fact >= kFirstNamed && fact < kFirstNamed + static_cast<int>(kNames.size())) {
    return std::string(kNames[fact - kFirstNamed]);
  }
  return {};
}

}  // namespace vx::tools
