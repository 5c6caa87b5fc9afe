// The printable report of recorded interrogations: one page per session,
// at most 80 columns wide, pages parted by a form feed, so that it can go
// to a printer as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record/session_record.h"

namespace vx::record {

// Appends the page to `out`.
void WriteReportPage(std::string& out, const SessionRecord& r);

// Text broken at blanks into lines of at most `width` characters (UTF-8
// characters counted); a word longer than that is cut.
std::vector<std::string> WrapWords(std::string_view text, int width);

}  // namespace vx::record
