// What the knowledge tools report: errors and notes, each naming the file
// and the line it is about, printed as "FILE:LINE: message".
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vx::tools {

enum class Severity { Error, Warning, Note };

struct Diagnostic {
  Severity severity = Severity::Error;
  std::string file;
  int line = 0;  // 0 when the message is about the file as a whole
  std::string message;
};

class Diagnostics {
 public:
  void Error(const std::string& file, int line, std::string message) {
    items_.push_back({Severity::Error, file, line, std::move(message)});
  }
  void Warning(const std::string& file, int line, std::string message) {
    items_.push_back({Severity::Warning, file, line, std::move(message)});
  }
  void Note(const std::string& file, int line, std::string message) {
    items_.push_back({Severity::Note, file, line, std::move(message)});
  }

  const std::vector<Diagnostic>& items() const { return items_; }
  int errors() const;
  bool ok() const { return errors() == 0; }

 private:
  std::vector<Diagnostic> items_;
};

// "FILE:LINE: message", "FILE:LINE: warning: message" or "FILE:LINE: note: ...".
std::string Format(const Diagnostic& d);
void Print(std::ostream& out, const Diagnostics& d);

}  // namespace vx::tools
