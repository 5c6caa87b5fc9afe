// A line of a record file, whatever its bytes: it is read as a session or
// refused with BadRecord, never a crash; a session read back is written
// and read again unchanged, and its report page keeps within 80 columns.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "record/report_page.h"
#include "record/session_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vx::record;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  SessionRecord r;
  try {
    r = FromJsonLine(line);
  } catch (const BadRecord&) {
    return 0;
  }
  // A line read is valid UTF-8 throughout, so it writes back exactly.
  try {
    if (!(FromJsonLine(ToJsonLine(r)) == r)) std::abort();
  } catch (const BadRecord&) {
    std::abort();
  }
  std::string page;
  WriteReportPage(page, r);
  std::istringstream lines(page);
  for (std::string l; std::getline(lines, l);) {
    const auto columns = std::count_if(
        l.begin(), l.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (columns > 80) std::abort();
  }
  return 0;
}
