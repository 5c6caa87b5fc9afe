// The title and status bars, the TOP menu and its submenus, walked with
// scripted keys through the whole program.
#include <gtest/gtest.h>

#include "os/device_error.h"
#include "support/harness.h"

namespace vx::test {
namespace {

const std::string kFixtures = VX_FIXTURES_DIR;

// Each run pages through the introductory help first, to reach TOP.
struct MenuRun : ::testing::Test {
  MenuRun() { h.PassIntro(); }
  ScopedDirectory dir{kFixtures + "/startup"};
  Harness h;
};

// The TOP box as it stands on rows 5-15 from column 27.
std::vector<std::string> TopBox() {
  return {"╔═TOP══════════════════════╗", "║                          ║",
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

namespace vx::test {
namespace {

std::vector<std::string> SubmenuBox(const std::string& title,
                                    const std::vector<std::string>& items) {
  std::vector<std::string> rows;
  std::string top = "╔═" + title;
  for (std::size_t n = 2 + title.size(); n < 27; ++n) top += "═";
  rows.push_back(top + "╗");
  rows.push_back("║                          ║");
  for (const auto& item : items) {
    std::string line = item;
    // Count glyphs, not bytes (the UNITS marker is one glyph of 3 bytes).
    std::size_t glyphs = 0;
    for (unsigned char c : line) glyphs += (c & 0xC0) != 0x80;
    line.append(26 - glyphs, ' ');
    rows.push_back("║" + line + "║");
  }
  while (rows.size() < 10) rows.push_back("║                          ║");
  rows.push_back("╚═<ESC> to TOP═════════════╝");
  return rows;
}

// TOP behind a submenu: the TOP box's first column and row show.
std::vector<std::string> TopWithSubmenu(const std::vector<std::string>& sub) {
  std::vector<std::string> rows;
  rows.push_back(std::string(26, ' ') + "╔═TOP══════════════════════╗");
  for (std::size_t i = 0; i < sub.size(); ++i) {
    const std::string left = i < 9 ? "║" : i == 9 ? "╚" : " ";
    rows.push_back(std::string(26, ' ') + left + sub[i]);
  }
  return rows;
}

struct SubmenuCase {
  std::string key;
  std::string title;
  std::vector<std::string> items;
};

void PrintTo(const SubmenuCase& c, std::ostream* os) { *os << c.title; }

class SubmenuLayout : public MenuRun, public ::testing::WithParamInterface<SubmenuCase> {};

TEST_P(SubmenuLayout, OpensOverTopBoxWithExactLabels) {
  h.Type(GetParam().key);
  h.RunProgram();
  EXPECT_TRUE(RowsAre(h, 5, TopWithSubmenu(SubmenuBox(GetParam().title, GetParam().items))));
  EXPECT_TRUE(ColoursAre(h, 6, {std::string(26, '.') + std::string(29, 'R') + "."}));
  EXPECT_TRUE(ColoursAre(h, 16, {std::string(27, '.') + std::string(28, 'R') + "."}));
}

INSTANTIATE_TEST_SUITE_P(
    AllFour, SubmenuLayout,
    ::testing::Values(
        SubmenuCase{"1", "MAIN", {" 1) About", " 2) Disclaimer", " 3) DOS Shell", " 4) Quit"}},
        SubmenuCase{
            "2",
            "PROJECT",
            {" 1) New Profile", " 2) Edit Profile", " 3) Close Profile", " 4) Interrogate"}},
        SubmenuCase{"3", "UNITS", {" 1)►English", " 2) Metric"}},
        SubmenuCase{"4", "HELP", {" 1) Using Help", " 2) Quick Tutorial", " 3) Help"}}),
    [](const auto& info) { return info.param.title; });

TEST_F(MenuRun, KeysThatMeanNothingChangeNothing) {
  h.RunProgram();
  const std::string before = h.Dump();
  Harness again;
  again.PassIntro();
  again.Type("0569aZ \t");
  again.Press(Enter()).Press(F(1)).Press(F(10)).Press(Ext(72)).Press(Ext(80)).Press(Ext(71));
  again.RunProgram();
  EXPECT_EQ(again.Dump(), before);
  EXPECT_EQ(again.terminal.bells(), 0);
}

TEST_F(MenuRun, EscInSubmenuRestoresTopExactly) {
  h.RunProgram();
  const std::string top = h.Dump();
  for (const char* key : {"1", "2", "3", "4"}) {
    Harness walk;
    walk.PassIntro();
    walk.Type(key).Press(Esc());
    walk.RunProgram();
    EXPECT_EQ(walk.Dump(), top) << "after submenu " << key;
  }
}

TEST_F(MenuRun, EscAtTopAsksToQuitAndCancelReturnsToTop) {
  h.Press(Esc());
  h.RunProgram();
  EXPECT_TRUE(RowsAre(h, 8,
                      {std::string(25, ' ') + "╔═════════════════════════════╗",
                       std::string(25, ' ') + "║            QUIT             ║",
                       std::string(25, ' ') + "╟─────────────────────────────╢",
                       std::string(25, ' ') + "║                             ║",
                       std::string(25, ' ') + "║        Are you sure?        ║",
                       std::string(25, ' ') + "║                             ║",
                       std::string(25, ' ') + "║    <O>k          <C>ancel   ║",
                       std::string(25, ' ') + "╚═════════════════════════════╝"}));
  Harness top;
  top.PassIntro();
  top.RunProgram();
  // Quit cancelled from TOP shows TOP again, even after MAIN was used.
  for (const char* prefix : {"", "1\x1b"}) {
    Harness cancel;
    cancel.PassIntro();
    cancel.Type(prefix).Press(Esc()).Type("c");
    cancel.RunProgram();
    EXPECT_EQ(cancel.Dump(), top.Dump()) << "prefix " << prefix;
  }
}

TEST_F(MenuRun, QuitFromMainCancelledShowsMainOverTop) {
  h.Type("1");
  h.RunProgram();
  Harness cancel;
  cancel.PassIntro();
  cancel.Type("14").Press(Esc());
  cancel.RunProgram();
  EXPECT_EQ(cancel.Dump(), h.Dump());
}

TEST_F(MenuRun, QuitConfirmedEndsWithBlankScreen) {
  for (const char* keys : {"\x1bo", "14O", "14\r"}) {
    Harness quit;
    quit.PassIntro();
    quit.Type(keys);
    EXPECT_TRUE(quit.RunProgram()) << keys;
    for (int r = 1; r <= 25; ++r) ASSERT_TRUE(RowsAre(quit, r, {""})) << keys;
  }
}

TEST_F(MenuRun, UnitsMarkerFollowsTheChoiceAndMenuStays) {
  h.Type("32");
  h.RunProgram();
  EXPECT_EQ(h.Span(8, 29, 40), " 1) English ");
  EXPECT_EQ(h.Span(9, 29, 40), " 2)►Metric  ");
  EXPECT_EQ(h.program.profile.CurrentUnits, profile::UnitSystem::Metric);
  Harness back;
  back.PassIntro();
  back.Type("321");
  back.RunProgram();
  EXPECT_EQ(back.Span(8, 29, 40), " 1)►English ");
  EXPECT_EQ(back.Span(9, 29, 40), " 2) Metric  ");
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

TEST(StartUp, NoHelpFileInStartDirectoryIsFatalFileNotFound) {
  ScopedDirectory dir(kFixtures);  // holds no VX*.* file
  Harness h;
  try {
    h.RunProgram();
    FAIL() << "start-up went on without a VX*.* file";
  } catch (const os::DeviceError& e) {
    EXPECT_EQ(e.number(), os::err::FileNotFound);
  }
  EXPECT_EQ(h.terminal.presents(), 0) << "nothing may be shown before the failure";
}

TEST(StartUp, RecordsTheStartDirectory) {
  ScopedDirectory dir(kFixtures + "/startup");
  Harness h;
  h.RunProgram();
  EXPECT_EQ(h.program.shell.ProgramDir, h.system.CurrentDirectory());
  EXPECT_EQ(h.program.shell.ProgramDir.back() == '/', h.program.shell.ProgramDir == "/");
}

TEST(FilePattern, MatchesLikeTheConsoleFileSystem) {
  struct Case {
    const char* name;
    bool match;
  };
  for (const auto& c : {Case{"VX100D.HLP", true}, Case{"vx100d.hlp", true}, Case{"VX", true},
                        Case{"VXA", true}, Case{"XVX.TXT", false}, Case{"V.X", false}}) {
    EXPECT_EQ(os::MatchesFilePattern("VX*.*", c.name), c.match) << c.name;
  }
}

}  // namespace
}  // namespace vx::test
