#include "knowledge/node_graph.h"

#include <algorithm>
#include <utility>

namespace vx::knowledge {

std::vector<NodeLoop> FindLoops(int count, const NextNodes& next) {
  enum State : unsigned char { kNew, kOnPath, kDone };
  std::vector<State> state(static_cast<std::size_t>(count), kNew);
  std::vector<NodeLoop> loops;
  std::vector<std::pair<int, int>> path;  // node, next branch to try
  for (int root = 0; root < count; ++root) {
    if (state[root] != kNew) continue;
    path.emplace_back(root, 0);
    state[root] = kOnPath;
    while (!path.empty()) {
      auto& [node, branch] = path.back();
      if (branch == 2) {
        state[node] = kDone;
        path.pop_back();
        continue;
      }
      const int to = next(node)[branch++];
      if (to < 0 || to >= count) continue;
      if (state[to] == kOnPath) {
        NodeLoop loop{node, to, {}};
        auto from = std::find_if(path.begin(), path.end(),
                                 [to](const auto& step) { return step.first == to; });
        for (auto it = from; it != path.end(); ++it) loop.path.push_back(it->first);
        loops.push_back(std::move(loop));
      } else if (state[to] == kNew) {
        state[to] = kOnPath;
        path.emplace_back(to, 0);
      }
    }
  }
  return loops;
}

}  // namespace vx::knowledge
