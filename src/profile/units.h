// The English and Metric unit systems.
#pragma once

#include <string_view>

namespace vx {
struct Program;
}

namespace vx::profile {

enum class UnitSystem { English, Metric };

// The UNITS menu entry chosen: 1 English, 2 Metric.
void SelectUnitSystem(Program& p, int entry);

// The temperature written after "Fever (body temp.>" in the symptom list:
// eight characters, the degree sign being code 248.
std::string_view FeverThresholdText(UnitSystem units);

}  // namespace vx::profile
