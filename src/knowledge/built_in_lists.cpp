#include "knowledge/built_in_lists.h"

#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

int ComplaintLastLine(int complaint) {
  const int start = kComplaintStart[complaint];
  int next = kNodeCount + 1;
  for (int s : kComplaintStart) {
    if (s > start && s < next) next = s;
  }
  return next - 1;
}

}  // namespace vx::knowledge
