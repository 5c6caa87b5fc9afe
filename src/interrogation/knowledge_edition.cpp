#include "interrogation/knowledge_edition.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#define XXH_INLINE_ALL  // the hash is compiled in: no library to load
#include <xxhash.h>

#include "os/data_dir.h"
#include "os/data_file_open.h"
#include "os/device_error.h"

namespace vx::interrogation {

namespace {

constexpr std::array<const char*, 4> kFiles = {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT"};

// The file as the loader opens it: a regular file within the data file
// limit, or a DeviceError naming it.
std::string ReadWhole(const std::string& path) {
  const os::UniqueFd fd = os::OpenDataFile(path);
  std::string bytes;
  char block[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw os::DeviceError(os::err::DeviceIO, path);
    if (n == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(n));
    if (bytes.size() > os::kDataFileLimit) os::ThrowDataFileTooLarge(path);
  }
}

}  // namespace

std::string KnowledgeEditionOf(const std::array<std::string, 4>& contents) {
  XXH3_state_t state;
  XXH3_64bits_reset(&state);
  for (const std::string& bytes : contents) {
    // Each file's length goes first, so that bytes moved from the end of
    // one file to the start of the next change the edition.
    const std::string length = std::to_string(bytes.size()) + '\n';
    XXH3_64bits_update(&state, length.data(), length.size());
    XXH3_64bits_update(&state, bytes.data(), bytes.size());
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(XXH3_64bits_digest(&state)));
  return std::string(hex, 12);
}

std::string KnowledgeEdition(const std::string& data_dir) {
  std::array<std::string, 4> contents;
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    contents[i] = ReadWhole(os::DataFilePath(data_dir, kFiles[i]));
  }
  return KnowledgeEditionOf(contents);
}

}  // namespace vx::interrogation
