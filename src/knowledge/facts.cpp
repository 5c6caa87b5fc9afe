#include "knowledge/facts.h"

#include <algorithm>

#include "knowledge/checklist_items.h"

namespace vx::knowledge {

namespace {

int YesIf(bool b) { return b ? kYes : kNo; }

void SetFromBits(Answers& a, int first_fact, std::uint32_t bits, int count) {
  for (int n = 0; n < count; ++n) a[first_fact + n] = YesIf((bits >> n) & 1);
}

}  // namespace

int FactAge(int age) { return std::clamp(age, -1, fact::kOldestAge - 1); }

bool IsChildBearingAge(int age, Sex sex) { return sex == Sex::Female && age > 13 && age < 50; }

void SetAgeAndSexFacts(Answers& a, int age, Sex sex) {
  a.fill(kUnknown);
  for (int n = 0; n <= fact::kOldestAge; ++n) a[n] = YesIf(n <= age);
  const bool male = sex == Sex::Male;
  a[fact::kMale] = YesIf(male);
  a[fact::kFemale] = YesIf(!male);
  a[fact::kChildBearingAge] = YesIf(IsChildBearingAge(age, sex));
}

void SetHistoryFacts(Answers& a, std::uint16_t history_flags) {
  SetFromBits(a, fact::kFirstHistory, history_flags, kHistoryItemCount);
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
  SetFromBits(a, fact::kFirstSymptom, symptom_flags, kSymptomItemCount);
}

Answers FactsBeforeTheWalk(const KnowledgeBase& kb, const SubjectFacts& subject) {
  return FactsBeforeTheWalk(subject, WeightClass(kb, static_cast<int>(subject.sex),
                                                 subject.height_inches, subject.weight_pounds));
}

Answers FactsBeforeTheWalk(const SubjectFacts& subject, int weight_class) {
  Answers a{};
  SetAgeAndSexFacts(a, subject.age, subject.sex);
  SetHistoryFacts(a, subject.history_flags);
  SetWeightFacts(a, weight_class);
  SetSymptomFacts(a, subject.symptom_flags);
  return a;
}

}  // namespace vx::knowledge
