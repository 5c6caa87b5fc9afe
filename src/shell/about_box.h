// The About box: the program's name and version and three free-memory
// figures.
#pragma once

#include <cstdint>
#include <string>

namespace vx::shell {

// The largest figure the box can show in its ten characters.
inline constexpr std::int64_t kLargestMemoryFigure = 99'999'999;

// A byte count right-aligned in ten characters with a comma between groups
// of three digits ("    12,345"). Figures above 99,999,999 show as that
// (memory is counted in gigabytes now, the box in megabytes); below 0 as 0.
std::string FormatMemoryFigure(std::int64_t bytes);

}  // namespace vx::shell
