// The About box of the MAIN menu: its lines with known memory figures, and
// the menu boxes coming back after it.
#include <gtest/gtest.h>

#include "profile/subject_profile.h"
#include "shell/main_menu_ops.h"
#include "support/harness.h"

namespace vx::test {
namespace {

const std::string kFixtures = VX_FIXTURES_DIR;

std::string Blanks(int n) { return std::string(n, ' '); }
std::string Times(const std::string& glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

struct AboutBox : ::testing::Test {
  ScopedDirectory dir{kFixtures + "/startup"};
  Harness h;
  void FixFigures(std::int64_t heap, std::int64_t block, std::int64_t stack) {
    h.system.free_heap = heap;
    h.system.largest_block = block;
    h.system.free_stack = stack;
  }
};

TEST_F(AboutBox, ReplacesTheMenusWithTheBoxLineByLine) {
  // Below 1,000 without a comma; six digits behind three blanks; a figure
  // too wide for ten characters is capped.
  FixFigures(640, 123'456, 12'345'678'901);
  h.PassIntro().Type("11");  // TOP 1) Main, MAIN 1) About
  EXPECT_FALSE(h.RunProgram());

  const std::string in = Blanks(20);
  EXPECT_TRUE(RowsAre(h, 1, {"                               Velthorix  v1.00D", "", "", ""}));
  EXPECT_TRUE(RowsAre(h, 5,
                      {
                          in + "╔" + Times("═", 38) + "╗",
                          in + "║                ABOUT                 ║",
                          in + "╟" + Times("─", 38) + "╢",
                          in + "║ Program:  Velthorix                  ║",
                          in + "║ Version:  1.00D (DOS)                ║",
                          in + "║                                      ║",
                          in + "║                                      ║",
                          in + "║ Memory free (0):        640 bytes    ║",
                          in + "║ Memory free (1):    123,456 bytes    ║",
                          in + "║ Memory free (2): 99,999,999 bytes    ║",
                          in + "║                                      ║",
                          in + "╚═══════════►Press any key◄════════════╝",
                      }));
  EXPECT_TRUE(RowsAre(h, 17, {"", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(ColoursAre(h, 1, {"R", ".", ".", "."}));
  const std::string box_colours = std::string(20, '.') + std::string(40, 'R') + ".";
  for (int row = 5; row <= 16; ++row) {
    EXPECT_TRUE(ColoursAre(h, row, {box_colours})) << "row " << row;
  }
  EXPECT_TRUE(ColoursAre(h, 17, {".", ".", ".", ".", ".", ".", ".", ".", "R"}));
}

TEST_F(AboutBox, FiguresOfEveryWidthStayInTheirTenCharacters) {
  FixFigures(0, 1'000, 99'999'999);
  h.PassIntro().Type("11");
  EXPECT_FALSE(h.RunProgram());
  EXPECT_TRUE(RowsAre(h, 12,
                      {
                          Blanks(20) + "║ Memory free (0):          0 bytes    ║",
                          Blanks(20) + "║ Memory free (1):      1,000 bytes    ║",
                          Blanks(20) + "║ Memory free (2): 99,999,999 bytes    ║",
                      }));
}

TEST_F(AboutBox, MeasuredFiguresFillTheLines) {
  h.PassIntro().Type("11");
  EXPECT_FALSE(h.RunProgram());
  for (int row = 12; row <= 14; ++row) {
    const std::string figure = h.Span(row, 40, 49);
    EXPECT_NE(figure.find_first_not_of(' '), std::string::npos) << h.Dump();
    EXPECT_EQ(figure.find_first_not_of(" ,0123456789"), std::string::npos) << h.Dump();
    EXPECT_EQ(h.Span(row, 50, 60), " bytes    ║") << h.Dump();
  }
}

// Any key leaves the box, and the TOP and MAIN boxes come back exactly as
// they were, colours included, with MAIN waiting for a choice.
TEST_F(AboutBox, AnyKeyBringsBackTopAndMainExactly) {
  Harness at_main;
  at_main.PassIntro();
  at_main.Type("1");
  EXPECT_FALSE(at_main.RunProgram());

  const std::vector<terminal::Key> keys{Keys("x")[0], Esc(), Enter(),
                                        Keys("4")[0], F(1),  Ext(terminal::scan::Up)};
  for (const auto& key : keys) {
    Harness after;
    after.PassIntro();
    after.Type("11").Press(key);
    EXPECT_FALSE(after.RunProgram());
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(after.Row(row), at_main.Row(row))
          << "row " << row << " after key code " << key << "\n"
          << after.Dump();
      EXPECT_EQ(after.Colours(row), at_main.Colours(row)) << "row " << row;
    }
  }
}

TEST_F(AboutBox, KeepsTheSubjectLineAndRedrawsIt) {
  FixFigures(1, 2, 3);
  h.SetUpScreen();
  h.program.profile.ProfileInMemory = true;
  h.program.profile.SubjectProfile.Name = "Smith";
  profile::DrawSubjectLine(h.program.screen, h.program.profile);
  const std::string subject = h.Row(2);
  ASSERT_NE(subject.find("SUBJECT: SMITH"), std::string::npos);

  EXPECT_TRUE(h.Run([](Program& p) { shell::ShowAboutBox(p); }));
  EXPECT_EQ(h.Row(2), subject) << h.Dump();

  // With the subject line wiped, leaving the box draws it afresh.
  h.console.Locate(2, 1);
  h.console.Write(std::string(80, ' '));
  h.Press(Enter());
  EXPECT_FALSE(h.Run([](Program& p) { shell::ShowAboutBox(p); }));
  EXPECT_EQ(h.Row(2), subject) << h.Dump();
}

}  // namespace
}  // namespace vx::test
