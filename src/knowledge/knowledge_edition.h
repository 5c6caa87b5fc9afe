// The knowledge edition: a short digest of the four knowledge files
// (HW.TBL, Q.DAT, A.DAT, M.DAT) that names which knowledge a run used.
// Two data directories with the same files give the same edition; a change
// of any byte gives another.
#pragma once

#include <array>
#include <string>

namespace vx::knowledge {

// The edition of the knowledge files in `data_dir`: 12 lower-case
// hexadecimal digits. Each file is read through the data files' checked
// read (a regular file of at most 1 MiB); raises DeviceError naming a file
// that cannot be read or is refused.
std::string KnowledgeEdition(const std::string& data_dir);

// The edition of the four files' contents, in the order HW.TBL, Q.DAT,
// A.DAT, M.DAT.
std::string KnowledgeEditionOf(const std::array<std::string, 4>& contents);

}  // namespace vx::knowledge
