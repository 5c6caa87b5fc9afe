// The help layer's state: where each topic starts in the help file, the
// topics visited (HelpStack[HelpDepth] is on screen) and the targets of
// the numbered choices of the page on screen.
#pragma once

#include <array>
#include <string>

#include "os/data_file_names.h"

namespace vx::help {

inline constexpr int kHelpTopicCount = 35;

struct HelpState {
  // The 1-based byte position of each topic's title line, 0 for a topic
  // that does not exist; set at start-up.
  std::array<int, kHelpTopicCount> HelpTopicOffsets{};
  // The help file, in the data directory; set at start-up.
  std::string HelpFile = os::kHelpFile;
  std::array<int, 21> HelpStack{};
  int HelpDepth = 0;
  std::array<int, 10> HelpChoiceTargets{};
  int HelpChoiceCount = 0;
};

}  // namespace vx::help
