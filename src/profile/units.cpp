#include "profile/units.h"

#include "program.h"

namespace vx::profile {

void SelectUnitSystem(Program& p, int entry) {
  if (entry == 1) p.CurrentUnits = UnitSystem::English;
  if (entry == 2) p.CurrentUnits = UnitSystem::Metric;
}

std::string_view FeverThresholdText(UnitSystem units) {
  return units == UnitSystem::Metric ? "38\xF8 C)  " : "100\xF8 F) ";
}

}  // namespace vx::profile
