// Appending one record to a file of health data: the file is created
// readable and writable by its owner only, opened for appending (so no
// record is ever overwritten or cut), the record goes in one write, and
// it is on the disk before the call returns.
#pragma once

#include <string>
#include <string_view>

namespace vx::os {

// Throws DeviceError with the error number of what failed (61 for a full
// disk, 75 for a file that may not be written); a write cut short counts
// as a full disk.
void AppendRecord(const std::string& path, std::string_view bytes);

}  // namespace vx::os
