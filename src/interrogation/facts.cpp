#include "interrogation/facts.h"

#include <algorithm>
#include <cstdint>

#include "profile/subject_profile.h"
#include "program.h"

namespace vx::interrogation {

namespace {

constexpr int kHistoryItems = 11;
constexpr int kSymptomItems = 24;

int YesIf(bool b) { return b ? kYes : kNo; }

void SetFromBits(Program& p, int first_fact, std::uint32_t bits, int count) {
  for (int n = 0; n < count; ++n) p.AnswerTable[first_fact + n] = YesIf((bits >> n) & 1);
}

}  // namespace

void SetProfileFacts(Program& p) {
  p.AnswerTable.fill(kUnknown);
  const int age = std::clamp(profile::ComputeAge(p), -1, fact::kOldestAge - 1);
  p.SubjectProfile.Age = age;
  for (int n = 0; n <= fact::kOldestAge; ++n) p.AnswerTable[n] = YesIf(n <= age);

  const bool male = p.SubjectProfile.Sex == static_cast<int>(profile::Sex::Male);
  p.AnswerTable[fact::kMale] = YesIf(male);
  p.AnswerTable[fact::kFemale] = YesIf(!male);
  p.ChildBearingAge = p.SubjectProfile.Sex == static_cast<int>(profile::Sex::Female) &&
                      age > 13 && age < 50;
  p.AnswerTable[fact::kChildBearingAge] = YesIf(p.ChildBearingAge);
}

void SetHistoryFacts(Program& p) {
  SetFromBits(p, fact::kFirstHistory, p.SubjectProfile.HistoryFlags, kHistoryItems);
}

void SetWeightFacts(Program& p, int weight_class) {
  auto& a = p.AnswerTable;
  if (weight_class == 0) {
    a[fact::kWeightWithin] = a[fact::kWeightAbove] = a[fact::kWeightBelow] = kUnknown;
    return;
  }
  a[fact::kWeightWithin] = YesIf(weight_class == 1);
  a[fact::kWeightAbove] = YesIf(weight_class == 2);
  a[fact::kWeightBelow] = YesIf(weight_class == -1);
}

void SetSymptomFacts(Program& p) {
  SetFromBits(p, fact::kFirstSymptom, p.SubjectProfile.SymptomFlags, kSymptomItems);
}

}  // namespace vx::interrogation
