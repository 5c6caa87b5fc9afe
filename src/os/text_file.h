// A text file opened for sequential reading: fields, whole lines and moves
// to a byte position. The bytes are code page 437 and pass through
// untouched. Every failure raises a DeviceError carrying the file's name:
// 53 for a missing file, 76 for a missing path, 75 for no access, 57 for
// an I/O error, 62 for reading past the end, 63 for a position below 1.
#pragma once

#include <cstddef>
#include <string>

namespace vx::os {

class TextFile {
 public:
  // Opens a file by name (a bare name opens it in the current directory).
  // The file is small (the data and help files are a few kilobytes), so it
  // is read whole here and the reads below work from memory.
  static TextFile Open(const std::string& name);
  // A file made of the given bytes, for the tools, tests and fuzzing.
  static TextFile FromBytes(std::string name, std::string bytes);

  // The next field: blanks before it are skipped; it ends at a comma or at
  // a line end, both consumed. A field that starts with a double quote runs
  // to the closing quote and may hold commas; anything after the closing
  // quote up to the comma or line end is skipped. A line end is CR LF or LF.
  std::string ReadField();
  // The rest of the current line, without its line end.
  std::string ReadLine();
  // Moves to a 1-based byte position; a position past the end leaves the
  // file at its end.
  void Seek(long position);
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  void Close();

  const std::string& name() const { return name_; }
  // The 1-based line at which the last read started (or failed): the line
  // number a report about the file names.
  int line() const { return read_line_; }

 private:
  TextFile(std::string name, std::string bytes)
      : name_(std::move(name)), bytes_(std::move(bytes)) {}

  // Raises error 62 at the end of the file.
  void RequireMore();
  bool AtLineEnd() const;
  // Consumes a line end (CR LF or LF) at the read position, if one is there.
  bool TakeLineEnd();
  void Advance(std::size_t n);

  std::string name_;
  std::string bytes_;
  std::size_t pos_ = 0;
  int line_ = 1;       // the line the read position is on
  int read_line_ = 1;  // the line of the last read
};

}  // namespace vx::os
