#include "os/error_output.h"

#include <unistd.h>

#include <cerrno>

#include "os/descriptor_write.h"
#include "os/device_error.h"

namespace vx::os {

namespace {

// The length of the valid UTF-8 sequence at the start of `s` and its
// code point, or 0 when the bytes there are not one (a stray byte, an
// overlong form, a surrogate, a code point past U+10FFFF).
std::size_t Utf8Sequence(std::string_view s, char32_t& code) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  std::size_t n;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i) & 0x3F);
  }
  const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
  if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return n;
}

void AppendHex(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

}  // namespace

std::string ShowControlBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 32 || c == 127) {
        AppendHex(out, c);
      } else {
        out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    char32_t code = 0;
    const std::size_t n = Utf8Sequence(text.substr(i), code);
    if (n == 0) {
      AppendHex(out, c);  // not UTF-8: the byte itself
      ++i;
    } else if (code <= 0x9F) {
      // A C1 control (CSI, OSC, ST as code points): shown byte by byte.
      for (std::size_t k = 0; k < n; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
      i += n;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string ShowControlBytesByLine(std::string_view text) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    out += ShowControlBytes(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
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
  WriteFully(STDERR_FILENO, "velthorix: " + ShowControlBytesByLine(message) + "\n");
}

}  // namespace vx::os
