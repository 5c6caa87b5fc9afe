// The HW.TBL loader on any bytes: it either fills a table of plausible
// weight bounds, the lowest never above the highest, or ends with an
// error naming HW.TBL and a line of the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "knowledge/height_weight_table.h"
#include "os/device_error.h"
#include "os/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vx::knowledge;
  auto file =
      vx::os::TextFile::FromBytes("HW.TBL", std::string(reinterpret_cast<const char*>(data), size));
  KnowledgeBase kb;
  try {
    ReadHeightWeightTable(kb, file);
  } catch (const vx::os::DeviceError& e) {
    const int n = e.number();
    if (n != vx::os::err::InputPastEnd && n != vx::os::err::DeviceIO) std::abort();
    if (e.where() != "HW.TBL" || !e.detail().starts_with("line ")) std::abort();
    return 0;
  }
  for (const auto& group : kb.HeightWeightTable) {
    for (int h = 0; h < 15; ++h) {
      const int low = group[0][h], high = group[1][h];
      if (low < 1 || high > kHeaviestBound || low > high) std::abort();
    }
  }
  return 0;
}
