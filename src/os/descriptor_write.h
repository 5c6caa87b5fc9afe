// Writing a whole text to a descriptor (standard output, say) with
// write(2): no stream library is linked into the program for it.
#pragma once

#include <string_view>

namespace vx::os {

// Writes every byte, again after an interrupted or partial write. False
// when the descriptor refuses (a closed pipe, a full disk): errno says why.
bool WriteFully(int fd, std::string_view bytes);

}  // namespace vx::os
