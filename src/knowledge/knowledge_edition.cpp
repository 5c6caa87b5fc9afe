#include "knowledge/knowledge_edition.h"

#include <cstdio>

#define XXH_INLINE_ALL  // the hash is compiled in: no library to load
#include <xxhash.h>

#include "os/data_dir.h"
#include "os/data_file_names.h"
#include "os/data_file_open.h"

namespace vx::knowledge {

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
  for (std::size_t i = 0; i < os::kKnowledgeFiles.size(); ++i) {
    contents[i] = os::ReadDataFile(os::DataFilePath(data_dir, os::kKnowledgeFiles[i]));
  }
  return KnowledgeEditionOf(contents);
}

}  // namespace vx::knowledge
