// The record file of a run: health data about named people, so it is
// opened once, at start-up, and only if it is safe to write: a regular
// file of the user's own, with one name and no access for anyone else.
// Each record then goes in one write and is on the disk before the call
// returns; a write cut short is taken back, so the file only ever holds
// whole records.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "os/unique_fd.h"

namespace vx::os {

class RecordAppender {
 public:
  // Opens `path` for appending, creating it with mode 0600 (and syncing
  // its directory) when it is not there. A symbolic link, a FIFO or any
  // other special file, a file owned by someone else, one with a second
  // hard link or one that group or others may use is refused: DeviceError
  // 75 whose message says why ("record file refused") and whose detail
  // says what to do. Never blocks (a FIFO with no reader is refused too).
  static std::shared_ptr<RecordAppender> Open(const std::string& path);
  // An appender for a descriptor already open, for tests (/dev/full).
  RecordAppender(std::string path, UniqueFd fd) : path_(std::move(path)), fd_(std::move(fd)) {}

  // Appends `bytes` in one write and syncs them. On failure the file is
  // cut back to its length before the write, so no fragment remains, and
  // DeviceError is raised with the error number of what failed (61 for a
  // full disk; a write cut short counts as one).
  void Append(std::string_view bytes);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  UniqueFd fd_;
};

}  // namespace vx::os
