#include "interrogation/facts.h"

#include <algorithm>

#include "os/system.h"
#include "profile/subject_profile.h"

namespace vx::interrogation {

namespace {

constexpr int kHistoryItems = 11;
constexpr int kSymptomItems = 24;

int YesIf(bool b) { return b ? kYes : kNo; }

void SetFromBits(Answers& a, int first_fact, std::uint32_t bits, int count) {
  for (int n = 0; n < count; ++n) a[first_fact + n] = YesIf((bits >> n) & 1);
}

}  // namespace

int FactAge(int age) { return std::clamp(age, -1, fact::kOldestAge - 1); }

bool SetAgeAndSexFacts(Answers& a, int age, profile::Sex sex) {
  a.fill(kUnknown);
  for (int n = 0; n <= fact::kOldestAge; ++n) a[n] = YesIf(n <= age);
  const bool male = sex == profile::Sex::Male;
  a[fact::kMale] = YesIf(male);
  a[fact::kFemale] = YesIf(!male);
  const bool child_bearing = sex == profile::Sex::Female && age > 13 && age < 50;
  a[fact::kChildBearingAge] = YesIf(child_bearing);
  return child_bearing;
}

void SetHistoryFacts(Answers& a, std::uint16_t history_flags) {
  SetFromBits(a, fact::kFirstHistory, history_flags, kHistoryItems);
}

void SetWeightFacts(Answers& a, int weight_class) {
  if (weight_class == 0) {
    a[fact::kWeightWithin] = a[fact::kWeightAbove] = a[fact::kWeightBelow] = kUnknown;
    return;
  }
  a[fact::kWeightWithin] = YesIf(weight_class == 1);
  a[fact::kWeightAbove] = YesIf(weight_class == 2);
  a[fact::kWeightBelow] = YesIf(weight_class == -1);
}

void SetSymptomFacts(Answers& a, std::uint32_t symptom_flags) {
  SetFromBits(a, fact::kFirstSymptom, symptom_flags, kSymptomItems);
}

void SetProfileFacts(KnowledgeState& ks, profile::ProfileState& ps, os::System& system) {
  const int age = FactAge(profile::ComputeAge(system, ps.SubjectProfile));
  ps.SubjectProfile.Age = age;
  ps.ChildBearingAge = SetAgeAndSexFacts(ks.AnswerTable, age, ps.SubjectProfile.Sex);
}

void SetHistoryFacts(KnowledgeState& ks, const profile::SubjectProfile& subject) {
  SetHistoryFacts(ks.AnswerTable, subject.HistoryFlags);
}

void SetWeightFacts(KnowledgeState& ks, int weight_class) {
  SetWeightFacts(ks.AnswerTable, weight_class);
}

void SetSymptomFacts(KnowledgeState& ks, const profile::SubjectProfile& subject) {
  SetSymptomFacts(ks.AnswerTable, subject.SymptomFlags);
}

}  // namespace vx::interrogation
