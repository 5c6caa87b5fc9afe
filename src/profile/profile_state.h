// The profile layer's state: the one subject profile held in memory, whether
// there is one, the unit system in force and the subject's child-bearing age.
#pragma once

#include "knowledge/facts.h"
#include "knowledge/subject.h"
#include "knowledge/units.h"

namespace vx::profile {

using Sex = knowledge::Sex;
using SubjectProfile = knowledge::SubjectProfile;
using UnitSystem = knowledge::UnitSystem;

struct ProfileState {
  ::vx::profile::SubjectProfile SubjectProfile;
  bool ProfileInMemory = false;
  bool ChildBearingAge = false;
  UnitSystem CurrentUnits = UnitSystem::English;
};

}  // namespace vx::profile
