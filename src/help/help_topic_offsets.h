// Where each help topic starts in VX100D.HLP: the 1-based byte position of
// its title line, 0 for a topic that does not exist. The numbers are
// computed from the help file at build time (cmake/compute_help_offsets.cmake
// reads the "@topic N" marker line before each title), so they always match
// the file laid beside the program. A position is a signed 16-bit number
// in the help format, held here as int: the build refuses a help file
// whose topics start past byte 32767.
#pragma once

#include <array>

#include "help/help_state.h"

namespace vx::help {

inline constexpr std::array<int, kHelpTopicCount> kHelpTopicOffsets = {
#include "help/help_topic_offsets.inc"
};

}  // namespace vx::help
