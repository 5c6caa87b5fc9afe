#include "help/help_file_check.h"

#include <optional>
#include <string>

#include "help/help_page.h"
#include "os/device_error.h"

namespace vx::help {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A link line as the help file writes it: a mark, then the number.
bool IsLinkField(const std::string& field) {
  if (field.size() < 2 || !IsDigit(field[1])) return false;
  const int link = LinkNumber(field);
  return link == kNoNextPage || link == kEndOfSequence || (link >= 1 && link < kHelpTopicCount);
}

bool TopicReads(os::TextFile& file, long position) {
  file.Seek(position);
  if (!file.AtLineStart()) return false;
  file.ReadField();  // the title
  if (!IsLinkField(file.ReadField())) return false;
  try {
    ReadHelpPage(file, position);  // up to the end marker
  } catch (const os::DeviceError& e) {
    if (e.number() == os::err::InputPastEnd) return false;
    throw;
  }
  return true;
}

}  // namespace

void CheckHelpTopics(os::TextFile& file, const std::array<int, kHelpTopicCount>& offsets) {
  for (int topic = 0; topic < kHelpTopicCount; ++topic) {
    if (offsets[topic] <= 0) continue;
    bool reads = false;
    try {
      reads = TopicReads(file, offsets[topic]);
    } catch (const os::DeviceError& e) {
      if (e.number() != os::err::InputPastEnd) throw;
    }
    if (!reads) {
      throw os::DeviceError(os::err::DeviceIO, file.name(),
                            "topic " + std::to_string(topic) +
                                "; the file must keep its CR LF line ends and its content as built",
                            "Help file does not match the program");
    }
  }
}

void CheckHelpFile(const std::string& path, const std::array<int, kHelpTopicCount>& offsets) {
  std::optional<os::TextFile> file;
  try {
    file.emplace(os::TextFile::Open(path));
  } catch (const os::DeviceError& e) {
    if (e.number() == os::err::FileNotFound) return;
    throw;
  }
  CheckHelpTopics(*file, offsets);
}

}  // namespace vx::help
