#include "knowledge/node_line.h"

#include <utility>

#include "knowledge/knowledge_base.h"

namespace vx::knowledge {

NodeLine::NodeLine(std::string text)
    : text_(std::move(text)),
      leaf_(IsLeaf(text_)),
      fact_(HexValue(FactField(text_))),
      yes_(HexValue(YesField(text_))),
      no_(HexValue(NoField(text_))) {}

}  // namespace vx::knowledge
