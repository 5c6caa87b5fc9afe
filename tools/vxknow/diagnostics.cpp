#include "vxknow/diagnostics.h"

#include <algorithm>

#include "os/error_output.h"

namespace vx::tools {

int Diagnostics::errors() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Diagnostic& d) {
    return d.severity == Severity::Error;
  }));
}

std::string Format(const Diagnostic& d) {
  std::string s = d.file;
  if (d.line > 0) s += ":" + std::to_string(d.line);
  s += ": ";
  if (d.severity == Severity::Warning) s += "warning: ";
  if (d.severity == Severity::Note) s += "note: ";
  // File names and messages quote sources and data files: their controls
  // never reach the terminal.
  return os::ShowControlBytesByLine(s + d.message);
}

void Print(std::ostream& out, const Diagnostics& d) {
  for (const auto& item : d.items()) out << Format(item) << '\n';
}

}  // namespace vx::tools
