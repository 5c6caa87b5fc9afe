#include "interrogation/profile_facts.h"

#include "knowledge/facts.h"
#include "os/system.h"
#include "profile/subject_profile.h"

namespace vx::interrogation {

void SetProfileFacts(knowledge::KnowledgeState& ks, profile::ProfileState& ps, os::System& system) {
  const int age = knowledge::FactAge(profile::ComputeAge(system, ps.SubjectProfile));
  ps.SubjectProfile.Age = age;
  knowledge::SetAgeAndSexFacts(ks.AnswerTable, age, ps.SubjectProfile.Sex);
  ps.ChildBearingAge = knowledge::IsChildBearingAge(age, ps.SubjectProfile.Sex);
}

}  // namespace vx::interrogation
