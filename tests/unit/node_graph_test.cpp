// The loop search the knowledge compiler and loader share.
#include "knowledge/node_graph.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vx::knowledge {
namespace {

TEST(FindLoops, ReportsEachBranchThatGoesBackOnTheSearchPath) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 2>> next;
    std::vector<NodeLoop> want;
  };
  const Case cases[] = {
      {"a tree", {{1, 2}, {-1, -1}, {-1, -1}}, {}},
      {"two branches to one node are no loop", {{1, 1}, {-1, -1}}, {}},
      {"a node leading to itself", {{-1, 0}}, {{0, 0, {0}}}},
      {"back from the third node to the second", {{1, -1}, {2, -1}, {-1, 1}}, {{2, 1, {1, 2}}}},
      {"a node met again off the path closes nothing", {{1, 2}, {-1, -1}, {1, -1}}, {}},
      {"both branches back, yes first", {{1, -1}, {0, 0}}, {{1, 0, {0, 1}}, {1, 0, {0, 1}}}},
  };
  for (const Case& c : cases) {
    const auto got =
        FindLoops(static_cast<int>(c.next.size()), [&c](int node) { return c.next[node]; });
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].from, c.want[i].from) << c.name;
      EXPECT_EQ(got[i].to, c.want[i].to) << c.name;
      EXPECT_EQ(got[i].path, c.want[i].path) << c.name;
    }
  }
}

}  // namespace
}  // namespace vx::knowledge
