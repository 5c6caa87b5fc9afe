// A tree source of any bytes in place of one of the knowledge's trees:
// the sources are parsed and compiled, or refused with messages naming
// the file and line, never a crash or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "knowledge/pair_table.h"
#include "vxknow/compiler.h"
#include "vxknow/diagnostics.h"
#include "vxknow/sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vx::tools;
  static const SourceSet knowledge = [] {
    Diagnostics diags;
    SourceSet set = ReadSourceSet(VX_KNOWLEDGE_DIR, diags);
    if (!diags.ok() || set.trees.empty()) std::abort();
    return set;
  }();
  if (size < 1) return 0;
  // The first byte chooses the tree replaced; the rest is its text.
  SourceSet set = knowledge;
  SourceFile& tree = set.trees[data[0] % set.trees.size()];
  tree = SourceFromText(tree.path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  Diagnostics diags;
  const Sources sources = ParseSources(set, diags);
  Compile(sources, diags, vx::knowledge::BuiltInPairTable());
  for (const auto& d : diags.items()) {
    if (d.file.empty() || d.message.empty()) std::abort();
  }
  return 0;
}
