// The facts of one interrogation (AnswerTable): what the profile and the
// two checklists already tell, before the walk asks about the rest. Each
// fact is yes (1), no (-1) or unknown (0).
#pragma once

#include "interrogation/knowledge_state.h"
#include "profile/profile_state.h"

namespace vx::os {
class System;
}

namespace vx::interrogation {

inline constexpr int kYes = 1;
inline constexpr int kNo = -1;
inline constexpr int kUnknown = 0;

namespace fact {
// Facts 0-70: the subject is at least n years old.
inline constexpr int kOldestAge = 70;
inline constexpr int kMale = 71;
inline constexpr int kFemale = 72;
inline constexpr int kChildBearingAge = 73;
// Facts 74-97: symptom item a + n ticked; 98-108: history item a + n.
inline constexpr int kFirstSymptom = 74;
inline constexpr int kFirstHistory = 98;
// Facts 109-111: weight within, above and below the normal range.
inline constexpr int kWeightWithin = 109;
inline constexpr int kWeightAbove = 110;
inline constexpr int kWeightBelow = 111;
}  // namespace fact

// Clears every fact, then sets facts 0-73 from the age and sex and sets
// ChildBearingAge (a female aged 14 to 49). The age is recomputed and
// stored in the profile: 70 or more counts as 69, and an age below 0 (a
// year of birth after this year) counts as -1, for which every age fact
// is no.
void SetProfileFacts(KnowledgeState& ks, profile::ProfileState& ps, os::System& system);
// Facts 98-108 from HistoryFlags.
void SetHistoryFacts(KnowledgeState& ks, const profile::SubjectProfile& subject);
// Facts 109-111 from the weight class (-1 below, 1 within, 2 above the
// normal range, 0 for a height the table does not cover: then all three
// stay unknown and are asked).
void SetWeightFacts(KnowledgeState& ks, int weight_class);
// Facts 74-97 from SymptomFlags.
void SetSymptomFacts(KnowledgeState& ks, const profile::SubjectProfile& subject);

}  // namespace vx::interrogation
