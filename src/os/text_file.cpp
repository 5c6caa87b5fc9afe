#include "os/text_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "os/data_file_open.h"
#include "os/device_error.h"

namespace vx::os {

namespace {

constexpr std::size_t kBlock = 4096;

}  // namespace

TextFile TextFile::Open(const std::string& name) { return TextFile(name, {}, OpenDataFile(name)); }

TextFile TextFile::FromBytes(std::string name, std::string bytes) {
  return TextFile(std::move(name), std::move(bytes), UniqueFd());
}

bool TextFile::ReadMore() {
  if (at_eof_) return false;
  // Bytes already passed are dropped, so memory stays a few blocks.
  if (pos_ >= kBlock) {
    after_newline_ = bytes_[pos_ - 1] == '\n';
    bytes_.erase(0, pos_);
    pos_ = 0;
  }
  char buffer[kBlock];
  for (;;) {
    const ssize_t n = ::read(fd_.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DeviceError(ErrorNumberFromErrno(errno), name_);
    if (n == 0) {
      at_eof_ = true;
      return false;
    }
    read_total_ += static_cast<std::size_t>(n);  // the file offset
    // The size was checked on opening; a file that grows past it since
    // is refused all the same.
    if (read_total_ > kDataFileLimit) ThrowDataFileTooLarge(name_);
    bytes_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
}

bool TextFile::Have(std::size_t n) {
  while (bytes_.size() - pos_ < n) {
    if (!ReadMore()) return false;
  }
  return true;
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

bool TextFile::AtLineEnd() {
  if (!Have(1)) return false;
  if (bytes_[pos_] == '\n') return true;
  return bytes_[pos_] == '\r' && Have(2) && bytes_[pos_ + 1] == '\n';
}

bool TextFile::TakeLineEnd() {
  if (!AtLineEnd()) return false;
  Advance(bytes_[pos_] == '\n' ? 1 : 2);
  return true;
}

bool TextFile::AtLineStart() { return pos_ == 0 ? after_newline_ : bytes_[pos_ - 1] == '\n'; }

std::string TextFile::ReadField() {
  while (Have(1) && bytes_[pos_] == ' ') ++pos_;
  RequireMore();
  std::string field;
  const bool quoted = bytes_[pos_] == '"';
  if (quoted) {
    ++pos_;
    while (Have(1) && bytes_[pos_] != '"' && !AtLineEnd()) field += bytes_[pos_++];
    if (Have(1) && bytes_[pos_] == '"') ++pos_;
  }
  // Unquoted text runs to the comma or the line end; after a closing quote
  // the rest up to there is dropped.
  while (Have(1)) {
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
  // The line is taken a block at a time up to its LF (the help pages and
  // the knowledge are read by lines at every start).
  std::string line;
  for (;;) {
    const std::size_t lf = bytes_.find('\n', pos_);
    if (lf != std::string::npos) {
      line.append(bytes_, pos_, lf - pos_);
      pos_ = lf + 1;
      ++line_;
      if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF ends it too
      return line;
    }
    line.append(bytes_, pos_);
    pos_ = bytes_.size();
    if (!ReadMore()) return line;  // the last line, without a line end
  }
}

void TextFile::Seek(long position) {
  if (position < 1) {
    throw DeviceError(err::BadRecordNumber, name_, "position " + std::to_string(position));
  }
  line_ = 1;
  if (fd_.get() < 0) {
    pos_ = 0;
    Advance(static_cast<std::size_t>(position - 1));
  } else {
    // Only what lies from the position on is read, in a byte or two
    // before it to tell whether the position starts a line.
    const off_t before = position > 1 ? static_cast<off_t>(position - 2) : 0;
    if (::lseek(fd_.get(), before, SEEK_SET) < 0) {
      throw DeviceError(ErrorNumberFromErrno(errno), name_);
    }
    read_total_ = static_cast<std::size_t>(before);
    bytes_.clear();
    pos_ = 0;
    at_eof_ = false;
    after_newline_ = true;
    if (position > 1 && Have(1)) ++pos_;
  }
  read_line_ = line_;
}

void TextFile::Close() {
  fd_.reset();
  at_eof_ = true;
  bytes_.clear();
  bytes_.shrink_to_fit();
  pos_ = 0;
}

}  // namespace vx::os
