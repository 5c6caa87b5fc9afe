// The four advices every diagnosis of the medical knowledge ends with,
// from the most to the least pressing.
#pragma once

#include <array>
#include <string_view>

namespace vx::test {

inline constexpr std::string_view kEmergency = "EMERGENCY: get medical help now.";
inline constexpr std::string_view kUrgent = "URGENT: see a doctor today.";
inline constexpr std::string_view kSoon = "SOON: see a doctor within a few days.";
inline constexpr std::string_view kSelfCare =
    "SELF-CARE: treat at home; see a doctor if it gets worse or lasts.";

inline constexpr std::array<std::string_view, 4> kAdvice = {kEmergency, kUrgent, kSoon, kSelfCare};

// EMERGENCY and URGENT send the subject to a doctor the same day.
inline constexpr bool SendsToADoctorToday(std::string_view advice) {
  return advice == kEmergency || advice == kUrgent;
}

}  // namespace vx::test
