// Writing a set of files into a directory so that a failure leaves what
// was there whole: each file goes to a temporary name in the same
// directory, is synced, and only when every one is written are they
// renamed into place (a rename replaces a link, never what it points at).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vxknow/diagnostics.h"

namespace vx::tools {

// `files`: each name in `dir` and its bytes. On failure nothing is
// renamed, the temporary files are removed, and an error naming the file
// and the system's reason ("No space left on device") goes to `diags`.
bool WriteFilesSafely(const std::string& dir,
                      const std::vector<std::pair<std::string, const std::string*>>& files,
                      Diagnostics& diags);

}  // namespace vx::tools
