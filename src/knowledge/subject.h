// The subject as entered on the profile form: what the facts before the
// walk are made of, and what the record keeps of the subject. The flag
// sets' bit layout is in checklist_items.h.
#pragma once

#include <cstdint>
#include <string>

#include "knowledge/facts.h"

namespace vx::knowledge {

struct SubjectProfile {
  std::string Name;  // 0-19 characters of codes 32-126, case as typed
  int BirthYear = 0;
  int Age = 0;
  int HeightInches = 0;
  int WeightPounds = 0;
  int HeightCm = 0;
  int WeightKg = 0;
  ::vx::knowledge::Sex Sex = ::vx::knowledge::Sex::NotChosen;
  std::uint16_t HistoryFlags = 0;  // bits 0-10: history items a-k
  std::uint32_t SymptomFlags = 0;  // bits 0-23: symptom items a-x

  bool operator==(const SubjectProfile&) const = default;
};

}  // namespace vx::knowledge
