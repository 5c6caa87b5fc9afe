// Opens a data file for reading without ever blocking on it: only a
// regular file of at most kDataFileLimit bytes is accepted. A FIFO, a
// device or a directory in a data file's place, or a file too large to
// be one, is refused with a DeviceError naming the file.
#pragma once

#include <cstddef>
#include <string>

#include "os/unique_fd.h"

namespace vx::os {

// Generous for the knowledge and help files, which are a few kilobytes.
inline constexpr std::size_t kDataFileLimit = std::size_t{1} << 20;

// Returns the descriptor (close on exec, blocking reads). Errors: 64 for an empty name, 53/76/75
// for a missing file, a missing path or no access, 75 for anything but a regular file, 57 for a
// file over the limit.
UniqueFd OpenDataFile(const std::string& name);

// The whole of a data file, opened as OpenDataFile does: the one checked
// read that start-up, the knowledge edition and --version share. Raises
// DeviceError as OpenDataFile does, and 57 for a read error.
std::string ReadDataFile(const std::string& name);

// The error for a file found to hold more than kDataFileLimit bytes.
[[noreturn]] void ThrowDataFileTooLarge(const std::string& name);

}  // namespace vx::os
