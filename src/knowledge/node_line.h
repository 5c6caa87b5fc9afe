// A line of M.DAT, kept as read and parsed once, when it is set: the walk
// and the tools read its numbers, never its hexadecimal digits again.
#pragma once

#include <string>
#include <string_view>

namespace vx::knowledge {

class NodeLine {
 public:
  NodeLine() = default;
  // The node table is filled from text: the data file, the compiler, a
  // test's fixture.
  NodeLine(std::string text);  // NOLINT(google-explicit-constructor)
  NodeLine(const char* text) : NodeLine(std::string(text)) {}  // NOLINT

  const std::string& text() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT
  operator std::string_view() const { return text_; }    // NOLINT

  // A leaf's fact field is "000"; its last field names the diagnosis.
  bool leaf() const { return leaf_; }
  int fact() const { return fact_; }
  int yes() const { return yes_; }
  int no() const { return no_; }
  int next(bool yes) const { return yes ? yes_ : no_; }
  int diagnosis() const { return no_; }

  friend bool operator==(const NodeLine& a, const NodeLine& b) { return a.text_ == b.text_; }

 private:
  // The fields' values as HexValue reads them, whatever the text holds:
  // the load's checks refuse a line that is not three hexadecimal digits
  // in range, and the walk checks the numbers it follows.
  std::string text_;
  bool leaf_ = false;
  int fact_ = 0;
  int yes_ = 0;
  int no_ = 0;
};

}  // namespace vx::knowledge
