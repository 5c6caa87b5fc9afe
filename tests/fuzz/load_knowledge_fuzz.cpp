// The load on any four data files (the input holds them one after another,
// separated by NUL bytes). Whatever loads without a fault must walk
// safely: every node a walk can reach has its fact, next lines and
// diagnosis in range, and every walk ends within 270 steps.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "knowledge/load_knowledge.h"
#include "knowledge/text_expansion.h"
#include "os/device_error.h"

namespace {

using namespace vx::knowledge;

// Walks a complaint's tree answering each unknown fact by `pattern` bit.
void Walk(const KnowledgeBase& kb, int complaint, unsigned pattern) {
  std::array<int, 190> facts{};
  int line = kb.ComplaintStart[complaint];
  for (int step = 0;; ++step) {
    if (step > kNodeCount || line < 1 || line > kNodeCount) std::abort();
    const std::string& node = kb.NodeLines[line];
    if (IsLeaf(node)) {
      const int d = HexValue(NoField(node));
      if (d < 1 || d > kDiagnosisCount) std::abort();
      WrapText(ExpandText(kb.PairTable, kb.DiagnosisLines[d]));
      return;
    }
    const int f = HexValue(FactField(node));
    if (f < 1 || f > kLastFact) std::abort();
    if (facts[f] == 0) {
      if (f > kQuestionFactBase)
        WrapText(ExpandText(kb.PairTable, kb.QuestionLines[f - kQuestionFactBase]));
      facts[f] = (pattern >> (step % 32)) & 1 ? 1 : -1;
    }
    line = HexValue(facts[f] == 1 ? YesField(node) : NoField(node));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::array<std::string, 4> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    parts[i] = input.substr(std::min(start, input.size()), end - std::min(start, input.size()));
    start = end + 1;
  }
  const char* names[] = {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT"};
  KnowledgeBase kb;
  try {
    ReadKnowledgeFiles(kb, [&](const std::string& name) {
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (name == names[i]) return vx::os::TextFile::FromBytes(name, parts[i]);
      }
      std::abort();
    });
  } catch (const vx::os::DeviceError&) {
    return 0;
  }
  FillBuiltInLists(kb);
  if (!FindNodeFaults(kb).empty()) return 0;
  for (int c = 0; c < 11; ++c) {
    for (unsigned pattern : {0u, ~0u, 0x55555555u, 0x33333333u}) Walk(kb, c, pattern);
  }
  return 0;
}
