#include "interrogation/facts.h"

#include <algorithm>
#include <cstdint>

#include "os/system.h"
#include "profile/subject_profile.h"

namespace vx::interrogation {

namespace {

constexpr int kHistoryItems = 11;
constexpr int kSymptomItems = 24;

int YesIf(bool b) { return b ? kYes : kNo; }

void SetFromBits(KnowledgeState& ks, int first_fact, std::uint32_t bits, int count) {
  for (int n = 0; n < count; ++n) ks.AnswerTable[first_fact + n] = YesIf((bits >> n) & 1);
}

}  // namespace

void SetProfileFacts(KnowledgeState& ks, profile::ProfileState& ps, os::System& system) {
  ks.AnswerTable.fill(kUnknown);
  const int age = std::clamp(profile::ComputeAge(system, ps.SubjectProfile), -1, fact::kOldestAge - 1);
  ps.SubjectProfile.Age = age;
  for (int n = 0; n <= fact::kOldestAge; ++n) ks.AnswerTable[n] = YesIf(n <= age);

  const bool male = ps.SubjectProfile.Sex == profile::Sex::Male;
  ks.AnswerTable[fact::kMale] = YesIf(male);
  ks.AnswerTable[fact::kFemale] = YesIf(!male);
  ps.ChildBearingAge = ps.SubjectProfile.Sex == profile::Sex::Female &&
                      age > 13 && age < 50;
  ks.AnswerTable[fact::kChildBearingAge] = YesIf(ps.ChildBearingAge);
}

void SetHistoryFacts(KnowledgeState& ks, const profile::SubjectProfile& subject) {
  SetFromBits(ks, fact::kFirstHistory, subject.HistoryFlags, kHistoryItems);
}

void SetWeightFacts(KnowledgeState& ks, int weight_class) {
  auto& a = ks.AnswerTable;
  if (weight_class == 0) {
    a[fact::kWeightWithin] = a[fact::kWeightAbove] = a[fact::kWeightBelow] = kUnknown;
    return;
  }
  a[fact::kWeightWithin] = YesIf(weight_class == 1);
  a[fact::kWeightAbove] = YesIf(weight_class == 2);
  a[fact::kWeightBelow] = YesIf(weight_class == -1);
}

void SetSymptomFacts(KnowledgeState& ks, const profile::SubjectProfile& subject) {
  SetFromBits(ks, fact::kFirstSymptom, subject.SymptomFlags, kSymptomItems);
}

}  // namespace vx::interrogation
