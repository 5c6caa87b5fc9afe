// HW.TBL: the 60 fields of the normal weight bounds, each a weight in
// pounds multiplied by its position k (1-15) in its run of 15. The loader
// takes nothing on trust: every field must be a plain decimal number,
// each bound a weight of 1-1000 pounds, and no lowest normal weight may
// lie above the highest one for the same height.
#pragma once

#include <string_view>

#include "knowledge/knowledge_base.h"
#include "os/text_file.h"

namespace vx::knowledge {

inline constexpr int kHeaviestBound = 1000;

// Fills HeightWeightTable from the file; a fault raises a DeviceError
// naming the file and the line of the field.
void ReadHeightWeightTable(KnowledgeBase& kb, os::TextFile& f);

// Blanks, an optional sign, digits with an optional decimal point, blanks.
bool IsDecimalNumber(std::string_view field);

}  // namespace vx::knowledge
