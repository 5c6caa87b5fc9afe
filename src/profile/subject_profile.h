// The one subject profile held in memory, and the small operations that
// several screens share: clearing it, the subject's age, the subject line
// on row 2 and the clearing of the work area below it.
#pragma once

#include <cstdint>
#include <string>

namespace vx {
struct Program;
}

namespace vx::profile {

enum class Sex : int { NotChosen = 0, Female = 1, Male = 2 };

// The flag sets' bit layout is in checklist_items.h.
struct SubjectProfile {
  std::string Name;  // 0-19 characters of codes 32-126, case as typed
  int BirthYear = 0;
  int Age = 0;
  int HeightInches = 0;
  int WeightPounds = 0;
  int HeightCm = 0;
  int WeightKg = 0;
  int Sex = 0;  // 0 not chosen, 1 female, 2 male
  std::uint16_t HistoryFlags = 0;   // bits 0-10: history items a-k
  std::uint32_t SymptomFlags = 0;   // bits 0-23: symptom items a-x

  bool operator==(const SubjectProfile&) const = default;
};

// Resets the record and ProfileInMemory and erases the subject line.
void ClearProfile(Program& p);
// The system date's year minus BirthYear.
int ComputeAge(Program& p);
// Writes the subject line (" SUBJECT: NAME ") centred in a double rule on
// row 2, columns 2-79, in the normal colours.
void DrawSubjectLine(Program& p);
// Clears rows 3-24 when a profile is in memory, else rows 2-24.
void ClearWorkArea(Program& p);

}  // namespace vx::profile
