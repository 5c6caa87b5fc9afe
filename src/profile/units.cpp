#include "profile/units.h"

namespace vx::profile {

void SelectUnitSystem(ProfileState& ps, int entry) {
  if (entry == 1) ps.CurrentUnits = UnitSystem::English;
  if (entry == 2) ps.CurrentUnits = UnitSystem::Metric;
}

}  // namespace vx::profile
