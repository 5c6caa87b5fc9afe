// What vxknow says about itself (--help, --version) and about a directory
// given to the wrong command.
#pragma once

#include <string>

namespace vx::tools {

// The usage: the commands and what each does, ending in a line end.
std::string UsageText();
// "vxknow 1.00D", the version of the program the tool builds data for.
std::string VersionText();

// Whether `dir` holds compiled data files (HW.TBL, Q.DAT, A.DAT, M.DAT)
// and no knowledge sources: `check` and `build` were given the output of
// a build instead of its input.
bool HoldsCompiledDataOnly(const std::string& dir);

}  // namespace vx::tools
