// Free memory as this process sees it now, in bytes, for the About box.
// Each figure is an honest bound on what the process could still use:
// what the machine has available, cut down by every limit the process is
// under (address space, data size, its control group, strict overcommit).
#pragma once

#include <cstdint>

namespace vx::os {

// What the allocator holds free plus what the process may still obtain.
std::int64_t FreeHeapBytes();
// The largest single allocation that would succeed now.
std::int64_t LargestFreeBlockBytes();
// The stack still free below the calling frame, within the stack limit
// and the gap to the mapping beneath the stack.
std::int64_t UnusedStackBytes();

}  // namespace vx::os
