// The help page reader and the start-up check of the help file on any
// bytes from any position: a page lays out within the screen's columns,
// a choice digit is one digit, and the only errors are the end of the
// file inside a topic (for the reader) and a mismatch (for the check).
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "help/help_file_check.h"
#include "help/help_page.h"
#include "os/device_error.h"
#include "os/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the position (up to a little past the end),
  // the rest is the file.
  const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const long position = 1 + static_cast<long>((data[0] | data[1] << 8) % (bytes.size() + 4));
  using vx::os::DeviceError;
  namespace err = vx::os::err;

  auto file = vx::os::TextFile::FromBytes("VX100D.HLP", bytes);
  try {
    const vx::help::HelpPage page = vx::help::ReadHelpPage(file, position);
    for (const auto& line : page.lines) {
      if (line.digit < 0 || line.digit > 9) std::abort();
      const vx::help::LaidOutLine shown = vx::help::LayOut(line);
      if (shown.column < 1 || shown.column > 41) std::abort();
      if (shown.text.find('\n') != std::string::npos) std::abort();
    }
    if (page.title.find('\n') != std::string::npos) std::abort();
  } catch (const DeviceError& e) {
    if (e.number() != err::InputPastEnd) std::abort();
  }

  std::array<int, vx::help::kHelpTopicCount> offsets{};
  offsets[data[0] % offsets.size()] = static_cast<int>(position);
  auto checked = vx::os::TextFile::FromBytes("VX100D.HLP", bytes);
  try {
    vx::help::CheckHelpTopics(checked, offsets);
  } catch (const DeviceError& e) {
    if (e.number() != err::DeviceIO || e.where() != "VX100D.HLP") std::abort();
  }
  return 0;
}
