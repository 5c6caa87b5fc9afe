#include "os/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "os/device_error.h"
#include "os/unique_fd.h"

namespace vx::os {

TextFile TextFile::Open(const std::string& name) {
  if (name.empty()) throw DeviceError(err::BadFileName, name);
  UniqueFd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw DeviceError(ErrorNumberFromErrno(errno), name);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw DeviceError(ErrorNumberFromErrno(errno), name);
  if (S_ISDIR(info.st_mode)) throw DeviceError(err::PathAccess, name);

  std::string bytes;
  if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw DeviceError(ErrorNumberFromErrno(errno), name);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return TextFile(name, std::move(bytes));
}

TextFile TextFile::FromBytes(std::string name, std::string bytes) {
  return TextFile(std::move(name), std::move(bytes));
}

void TextFile::RequireMore() {
  read_line_ = line_;
  if (AtEnd()) throw DeviceError(err::InputPastEnd, name_, "line " + std::to_string(line_));
}

void TextFile::Advance(std::size_t n) {
  const std::size_t end = std::min(bytes_.size(), pos_ + n);
  line_ += static_cast<int>(std::count(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                       bytes_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
  pos_ = end;
}

bool TextFile::AtLineEnd() const {
  return pos_ < bytes_.size() &&
         (bytes_[pos_] == '\n' ||
          (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n'));
}

bool TextFile::TakeLineEnd() {
  if (!AtLineEnd()) return false;
  Advance(bytes_[pos_] == '\n' ? 1 : 2);
  return true;
}

std::string TextFile::ReadField() {
  while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
  RequireMore();
  std::string field;
  const bool quoted = bytes_[pos_] == '"';
  if (quoted) {
    ++pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !AtLineEnd()) field += bytes_[pos_++];
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
  }
  // Unquoted text runs to the comma or the line end; after a closing quote
  // the rest up to there is dropped.
  while (pos_ < bytes_.size()) {
    if (bytes_[pos_] == ',') {
      ++pos_;
      break;
    }
    if (TakeLineEnd()) break;
    if (!quoted) field += bytes_[pos_];
    ++pos_;
  }
  return field;
}

std::string TextFile::ReadLine() {
  RequireMore();
  std::string line;
  while (pos_ < bytes_.size() && !TakeLineEnd()) line += bytes_[pos_++];
  return line;
}

void TextFile::Seek(long position) {
  if (position < 1) {
    throw DeviceError(err::BadRecordNumber, name_, "position " + std::to_string(position));
  }
  pos_ = 0;
  line_ = 1;
  Advance(static_cast<std::size_t>(position - 1));
  read_line_ = line_;
}

void TextFile::Close() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  pos_ = 0;
}

}  // namespace vx::os
