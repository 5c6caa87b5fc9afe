// The "##,###,###" form of the About box's memory figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shell/about_box.h"

namespace vx::shell {
namespace {

TEST(MemoryFigureFormat, RightAlignedInTenWithGroupsOfThree) {
  const struct {
    std::int64_t bytes;
    const char* shown;
  } cases[] = {
      {0, "         0"},
      {7, "         7"},
      {999, "       999"},
      {1'000, "     1,000"},
      {65'535, "    65,535"},
      {123'456, "   123,456"},
      {1'000'000, " 1,000,000"},
      {12'345'678, "12,345,678"},
      {99'999'999, "99,999,999"},
      // Too wide for ten characters: capped.
      {100'000'000, "99,999,999"},
      {17'179'869'184, "99,999,999"},
      {std::numeric_limits<std::int64_t>::max(), "99,999,999"},
      // Nothing free is as low as it goes.
      {-4'096, "         0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMemoryFigure(c.bytes), c.shown) << c.bytes;
  }
}

}  // namespace
}  // namespace vx::shell
