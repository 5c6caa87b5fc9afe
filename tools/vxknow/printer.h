// The knowledge printed back in readable form from the data files alone
// (a part that several trees share is drawn once, and marked where paths
// join it):
// the tables, each complaint's tree as an indented outline, every path from
// a complaint to each of its diagnoses, and a tree as a Graphviz drawing.
// The node table must be free of faults (FindNodeFaults) before printing.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "knowledge/knowledge_base.h"

namespace vx::tools {

void PrintKnowledge(std::ostream& out, const knowledge::KnowledgeBase& kb);
void PrintTree(std::ostream& out, const knowledge::KnowledgeBase& kb, int complaint);
void PrintPaths(std::ostream& out, const knowledge::KnowledgeBase& kb);
void PrintDot(std::ostream& out, const knowledge::KnowledgeBase& kb, int complaint);

// A complaint by its index (0-10) or its exact name.
std::optional<int> FindComplaint(const knowledge::KnowledgeBase& kb, std::string_view name);

}  // namespace vx::tools
