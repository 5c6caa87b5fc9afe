// The facts of one interrogation (AnswerTable): what the profile and the
// two checklists already tell, before the walk asks about the rest. Each
// fact is yes (1), no (-1) or unknown (0).
#pragma once

#include <array>
#include <cstdint>

#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

// The subject's sex as the profile holds it. The facts tell three cases
// apart: a subject whose sex was not chosen counts as not male for fact 71
// and female for fact 72, but is never of child-bearing age.
enum class Sex : int { NotChosen = 0, Female = 1, Male = 2 };

inline constexpr int kYes = 1;
inline constexpr int kNo = -1;
inline constexpr int kUnknown = 0;

namespace fact {
// Facts 0-70: the subject is at least n years old.
inline constexpr int kOldestAge = 70;
inline constexpr int kMale = 71;
inline constexpr int kFemale = 72;
inline constexpr int kChildBearingAge = 73;
// Facts 74-97: symptom item a + n ticked; 98-108: history item a + n
// (checklist_items.h).
inline constexpr int kFirstSymptom = 74;
inline constexpr int kFirstHistory = 98;
// Facts 109-111: weight within, above and below the normal range.
inline constexpr int kWeightWithin = 109;
inline constexpr int kWeightAbove = 110;
inline constexpr int kWeightBelow = 111;
// Facts 0-111 are known before the walk (the weight class only when the
// table covers the height); facts 112-188 have a question in Q.DAT.
inline constexpr int kLastBuiltIn = kWeightBelow;

constexpr int SymptomFact(int item) { return kFirstSymptom + item; }
constexpr int HistoryFact(int item) { return kFirstHistory + item; }
}  // namespace fact

using Answers = std::array<int, 190>;

// The bit's value in a checklist's flag set (HistoryFlags, SymptomFlags):
// item letter a is bit 0, b bit 1, and so on.
constexpr std::uint32_t FlagValue(int bit) { return std::uint32_t{1} << bit; }

// The age the facts count with: 70 or more counts as 69, and an age below
// 0 (a year of birth after this year) as -1, for which every age fact is no.
int FactAge(int age);

// A female aged 14 to 49 (`age` as FactAge gives it).
bool IsChildBearingAge(int age, Sex sex);

// The facts' steps one by one. SetAgeAndSexFacts clears every fact, then
// sets facts 0-73 from the age (as FactAge gives it) and sex.
void SetAgeAndSexFacts(Answers& a, int age, Sex sex);
// Facts 98-108 from HistoryFlags.
void SetHistoryFacts(Answers& a, std::uint16_t history_flags);
// Facts 109-111 from the weight class (-1 below, 1 within, 2 above the
// normal range, 0 for a height the table does not cover: then all three
// stay unknown and are asked).
void SetWeightFacts(Answers& a, int weight_class);
// Facts 74-97 from SymptomFlags.
void SetSymptomFacts(Answers& a, std::uint32_t symptom_flags);

// What the facts before the walk are made of: the subject as entered and
// the two checklists as accepted.
struct SubjectFacts {
  int age = 0;  // as FactAge gives it
  Sex sex = Sex::NotChosen;
  int height_inches = 0;
  int weight_pounds = 0;
  std::uint16_t history_flags = 0;
  std::uint32_t symptom_flags = 0;
};

// The facts before the walk: every fact cleared, then the age and sex,
// the history, the weight class (by this knowledge's table) and the
// symptoms. The interrogation and a recorded session played again both
// start their walk from this.
Answers FactsBeforeTheWalk(const KnowledgeBase& kb, const SubjectFacts& subject);
// The same with the weight class given as it is (a case of the case book
// names one); the height and weight are not read.
Answers FactsBeforeTheWalk(const SubjectFacts& subject, int weight_class);

}  // namespace vx::knowledge
