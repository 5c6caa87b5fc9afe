#include "os/error_output.h"

#include <unistd.h>

#include <cerrno>

#include "os/device_error.h"

namespace vx::os {

namespace {

bool IsControlByte(unsigned char c) { return c < 32 || c == 127 || (c >= 128 && c <= 159); }

}  // namespace

std::string ShowControlBytes(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const unsigned char c : text) {
    if (IsControlByte(c)) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string FatalReportText(const DeviceError& error) {
  std::string s = error.message();
  if (!error.where().empty()) s += ": " + error.where();
  if (!error.detail().empty()) s += " (" + error.detail() + ")";
  return s;
}

void ReportOnStandardError(std::string_view message) {
  // A message of several lines (the places searched for the data files)
  // keeps its own line ends; every other control byte is shown.
  std::string line = "velthorix: ";
  for (std::size_t start = 0;;) {
    const std::size_t end = message.find('\n', start);
    line += ShowControlBytes(message.substr(start, end - start)) + "\n";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t n = write(STDERR_FILENO, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace vx::os
