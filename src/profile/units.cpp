#include "profile/units.h"

#include "program.h"

namespace vx::profile {

void SelectUnitSystem(Program& p, int entry) {
  if (entry == 1) p.CurrentUnits = UnitSystem::English;
  if (entry == 2) p.CurrentUnits = UnitSystem::Metric;
}

}  // namespace vx::profile
