// The decision trees as a graph: each node leads to at most two others (its
// yes and no branches). A walk that comes back to a node it has passed
// would go round for ever, so the compiler and the loader both refuse a
// graph with a loop; this is the one search they share.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace vx::knowledge {

// A branch that closes a loop: node `from` leads back to node `to`, which
// is still on the search path. `path` holds the nodes from `to` down to
// `from`, in walking order.
struct NodeLoop {
  int from;
  int to;
  std::vector<int> path;
};

// The two next nodes of node i (yes first); -1 for no branch.
using NextNodes = std::function<std::array<int, 2>(int node)>;

// Searches depth first from each of nodes 0..count-1 in turn, yes branch
// before no, and gives each branch that goes back to a node on the search
// path, in the order the search meets them.
std::vector<NodeLoop> FindLoops(int count, const NextNodes& next);

}  // namespace vx::knowledge
