// The file readers on any bytes and any order of reads and moves: no read
// runs past the bytes, and the only errors are reading past the end and a
// position below 1.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "os/device_error.h"
#include "os/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first bytes choose the reads; the rest is the file.
  const std::size_t ops = std::min<std::size_t>(size, 16);
  auto f = vx::os::TextFile::FromBytes(
      "F", std::string(reinterpret_cast<const char*>(data) + ops, size - ops));
  for (std::size_t i = 0; i < ops; ++i) {
    try {
      switch (data[i] % 4) {
        case 0: {
          const std::string field = f.ReadField();
          if (field.find('\n') != std::string::npos) std::abort();
          break;
        }
        case 1: {
          const std::string line = f.ReadLine();
          if (line.find('\n') != std::string::npos) std::abort();
          break;
        }
        case 2: f.Seek(static_cast<long>(data[i] / 4) - 2); break;
        default:
          if (f.line() < 1) std::abort();
          break;
      }
    } catch (const vx::os::DeviceError& e) {
      if (e.number() != vx::os::err::InputPastEnd && e.number() != vx::os::err::BadRecordNumber) {
        std::abort();
      }
    }
  }
  return 0;
}
