// The title and status bars, the TOP menu and its submenus, walked with
// scripted keys through the whole program.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace vx::test {
namespace {

const std::string kFixtures = VX_FIXTURES_DIR;

struct MenuRun : ::testing::Test {
  ScopedDirectory dir{kFixtures + "/startup"};
  Harness h;
};

// The TOP box as it stands on rows 5-15 from column 27.
std::vector<std::string> TopBox() {
  return {
      "╔═TOP══════════════════════╗", "║                          ║",
      "║ 1) Main                  ║", "║ 2) Project               ║",
      "║ 3) Units                 ║", "║ 4) Help                  ║",
      "║                          ║", "║                          ║",
      "║                          ║", "║                          ║",
      "╚═<ESC> to quit════════════╝"};
}

std::vector<std::string> Indent(const std::vector<std::string>& rows, int column) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(std::string(column - 1, ' ') + r);
  return out;
}

TEST_F(MenuRun, FirstScreenShowsBarsAndTopMenu) {
  EXPECT_FALSE(h.RunProgram());
  EXPECT_TRUE(RowsAre(h, 1, {"                               Velthorix  v1.00D", ""}));
  EXPECT_TRUE(ColoursAre(h, 1, {"R", "."}));
  EXPECT_TRUE(RowsAre(h, 5, Indent(TopBox(), 27)));
  EXPECT_TRUE(ColoursAre(h, 5, {std::string(26, '.') + std::string(28, 'R') + "."}));
  EXPECT_TRUE(RowsAre(h, 25, {""}));
  EXPECT_TRUE(ColoursAre(h, 25, {"R"}));
  EXPECT_FALSE(h.console.cursor_visible());
}

}  // namespace
}  // namespace vx::test
