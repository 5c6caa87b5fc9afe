// Start-up's check of the help file against the topic positions built
// into the program: a help file whose line ends were converted, or whose
// text was edited, would open pages in the middle of a line, with no key
// bar to leave them by.
#pragma once

#include <array>
#include <string>

#include "help/help_topic_offsets.h"
#include "os/text_file.h"

namespace vx::help {

// Checks every topic with a position: the byte there starts a line, and a
// page reads from there: a title, a link line holding 0, 1-34 or 99, and
// the end marker line. Raises a DeviceError naming the file and the first
// topic that fails.
void CheckHelpTopics(os::TextFile& file, const std::array<int, kHelpTopicCount>& offsets);

// Checks the help file at `path` (VX100D.HLP in the data directory). A
// missing file is left to the viewer, which reports it when it opens
// ("File not found").
void CheckHelpFile(const std::string& path, const std::array<int, kHelpTopicCount>& offsets);

}  // namespace vx::help
