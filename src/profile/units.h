// The English and Metric unit systems.
#pragma once

namespace vx {
struct Program;
}

namespace vx::profile {

enum class UnitSystem { English, Metric };

// The UNITS menu entry chosen: 1 English, 2 Metric.
void SelectUnitSystem(Program& p, int entry);

}  // namespace vx::profile
