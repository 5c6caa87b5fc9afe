// Stand-in for the shared text file reader while it is being written: the
// few calls the help viewer makes. Removed when the real reader lands.
#pragma once

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/device_error.h"

namespace vx::platform {

class TextFile {
 public:
  static TextFile Open(const std::string& name) { return TextFile(name); }
  explicit TextFile(const std::string& name) : name_(name), in_(name, std::ios::binary) {
    if (!in_) throw DeviceError(ErrorNumberFromErrno(errno), name);
  }
  void Seek(long position) {
    in_.clear();
    in_.seekg(position - 1);
  }
  std::string ReadField() {
    int c = in_.get();
    while (c == ' ') c = in_.get();
    if (c == EOF) throw DeviceError(err::InputPastEnd, name_);
    std::string out;
    if (c == '"') {
      for (c = in_.get(); c != EOF && c != '"' && c != '\n'; c = in_.get()) out += char(c);
      if (c == '"') c = in_.get();
    }
    while (c != EOF && c != ',' && c != '\n') {
      if (c != '\r') out += char(c);
      c = in_.get();
    }
    return out;
  }
  std::string ReadLine() {
    int c = in_.get();
    if (c == EOF) throw DeviceError(err::InputPastEnd, name_);
    std::string out;
    for (; c != EOF && c != '\n'; c = in_.get()) out += char(c);
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return out;
  }

 private:
  std::string name_;
  std::ifstream in_;
};

}  // namespace vx::platform
