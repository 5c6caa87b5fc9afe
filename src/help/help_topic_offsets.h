// Where each help topic's title line starts in the help file: a 1-based
// byte position, 0 for a topic that does not exist. Indexed by topic
// number 0-34. Filled into the knowledge tables at start-up.
#pragma once

#include <array>

namespace vx::help {

inline constexpr std::array<int, 35> kHelpTopicOffsets = {
    53,    715,   1346,  1943,  2594,  3381, 4281, 4982, 5822,  6587,  7761,  8529,
    0,     8652,  9069,  0,     0,     9142, 9254, 9397, 9511,  9653,  9811,  9890,
    10004, 10444, 0,     0,     10667, 10780, 11318, 0,   0,     11511, 12283};

}  // namespace vx::help
