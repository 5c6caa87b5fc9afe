// The profile layer's state: the one subject profile held in memory, whether
// there is one, the unit system in force and the subject's child-bearing age.
#pragma once

#include <cstdint>
#include <string>

#include "knowledge/facts.h"

namespace vx::profile {

using Sex = knowledge::Sex;

enum class UnitSystem { English, Metric };

// The flag sets' bit layout is in checklist_items.h.
struct SubjectProfile {
  std::string Name;  // 0-19 characters of codes 32-126, case as typed
  int BirthYear = 0;
  int Age = 0;
  int HeightInches = 0;
  int WeightPounds = 0;
  int HeightCm = 0;
  int WeightKg = 0;
  ::vx::profile::Sex Sex = ::vx::profile::Sex::NotChosen;
  std::uint16_t HistoryFlags = 0;   // bits 0-10: history items a-k
  std::uint32_t SymptomFlags = 0;   // bits 0-23: symptom items a-x

  bool operator==(const SubjectProfile&) const = default;
};

struct ProfileState {
  ::vx::profile::SubjectProfile SubjectProfile;
  bool ProfileInMemory = false;
  bool ChildBearingAge = false;
  UnitSystem CurrentUnits = UnitSystem::English;
};

}  // namespace vx::profile
