// The help that comes with the program, as start-up and the menus open it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "help/help_topic_offsets.h"
#include "support/harness.h"
#include "support/help_fixture.h"

namespace vx::test {
namespace {

const std::string kStartup = std::string(VX_FIXTURES_DIR) + "/startup";

std::string Centred(const std::string& title) {
  return Pad80(std::string(40 - title.size() / 2, ' ') + title);
}

struct ProgramHelp : ::testing::Test {
  ScopedDirectory dir{kStartup};
  Harness h;
};

TEST_F(ProgramHelp, StartUpShowsTheIntroductionWhichOnlyItsLastPageLeaves) {
  h.Type("Qq").Press(Esc()).Press(Enter()).Type("0");
  EXPECT_FALSE(h.RunProgram());
  EXPECT_EQ(h.Row(3), Centred("Welcome to Velthorix"));
  EXPECT_EQ(h.Span(23, 45, 64), "<N>ext              ") << "no way out on the first page";
  EXPECT_TRUE(h.program.shell.ErrorTrapArmed);
  // The help positions computed from the help file at build time.
  EXPECT_EQ(h.program.help.HelpTopicOffsets, help::kHelpTopicOffsets);
  EXPECT_EQ(h.program.help.HelpTopicOffsets[12], 0);

  // One N short of leaving: the last page offers both ways out.
  Harness last;
  last.PassIntro();
  const std::size_t pages = last.terminal.keys_left();
  Harness almost;
  almost.Type(std::string(pages - 1, 'N'));
  almost.RunProgram();
  EXPECT_EQ(almost.Span(23, 45, 64), "<N>ext        <Q>uit");
  EXPECT_TRUE(ColoursAre(almost, 3, {"R"})) << "help left too early";

  for (const char* leave : {"N", "Q"}) {
    Harness out;
    out.Type(std::string(pages - 1, 'N')).Type(leave);
    out.RunProgram();
    EXPECT_EQ(out.Span(5, 27, 54), "╔═TOP══════════════════════╗") << leave;
    EXPECT_FALSE(out.program.shell.ErrorTrapArmed) << "TOP disarms the trap";
  }
}

TEST_F(ProgramHelp, HelpMenuEntriesOpenTheirTopicsAndReturnToHelp) {
  struct Case {
    const char* entry;
    const char* title;
  } cases[] = {{"1", "Using Help"}, {"2", "Quick Tutorial"}, {"3", "The help index"}};
  for (const auto& c : cases) {
    Harness open;
    open.PassIntro().Type("4").Type(c.entry);
    open.RunProgram();
    EXPECT_EQ(open.Row(3), Centred(c.title)) << c.entry;
    EXPECT_NE(open.Span(23, 59, 64), "      ") << "quit is offered on every page";

    Harness back;
    back.PassIntro().Type("4").Type(c.entry).Type("Q");
    back.RunProgram();
    EXPECT_EQ(back.Span(6, 28, 55), "╔═HELP═════════════════════╗") << c.entry;
    EXPECT_EQ(back.Span(5, 27, 27), "╔") << "the TOP box behind HELP is back";
  }
}

TEST_F(ProgramHelp, DisclaimerIsItsHelpTopicAndReturnsToMain) {
  h.PassIntro().Type("12");
  h.RunProgram();
  EXPECT_EQ(h.Row(3), Centred("Disclaimer"));
  EXPECT_NE(h.Dump().find("emergency number"), std::string::npos);

  Harness back;
  back.PassIntro().Type("12q");
  back.RunProgram();
  EXPECT_EQ(back.Span(6, 28, 55), "╔═MAIN═════════════════════╗");
}

TEST_F(ProgramHelp, IndexChoiceOpensItsTopicAndHelpKeyExplainsHelp) {
  h.PassIntro().Type("43").Type("7");
  h.RunProgram();
  EXPECT_EQ(h.Row(3), Centred("The complaint list"));
  EXPECT_EQ(h.program.help.HelpDepth, 1);

  Harness keys;
  keys.PassIntro().Type("43").Type("7H");
  keys.RunProgram();
  EXPECT_EQ(keys.Row(3), Centred("Using Help"));
  EXPECT_EQ(keys.program.help.HelpDepth, 2);
}

TEST_F(ProgramHelp, PrintingARealPageSendsItsTitleAndText) {
  FakePrinter printer;
  h.program.printer = &printer;
  h.PassIntro().Type("43").Type("PO");
  h.RunProgram();
  ASSERT_EQ(printer.lines.size(), 20u);
  EXPECT_EQ(printer.lines[0], Centred("The help index").substr(0, 79));
  for (const auto& line : printer.lines) EXPECT_EQ(line.size(), 79u);
  EXPECT_EQ(printer.form_feeds, 1);
}

// Start-up in a directory holding everything but the help file (and some
// other VX*.* file, so that start-up accepts the directory).
TEST(ProgramWithoutHelp, StartUpReportsFileNotFoundThenShowsTop) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vx_nohelp_" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(kStartup)) {
    if (entry.path().filename() != "VX100D.HLP")
      fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  std::ofstream(dir / "VX.TXT") << "not the help file\n";
  {
    ScopedDirectory cwd(dir.string());
    Harness h;
    EXPECT_FALSE(h.RunProgram());
    EXPECT_TRUE(RowsAre(h, 11,
                        {std::string(25, ' ') + "║                             ║",
                         std::string(25, ' ') + "║       File not found        ║"}));
    EXPECT_EQ(h.Span(9, 26, 56), "║            ERROR            ║");
    EXPECT_EQ(h.terminal.bells(), 1);

    Harness after;
    after.Type(" ");
    after.RunProgram();
    EXPECT_EQ(after.Span(5, 27, 54), "╔═TOP══════════════════════╗");
    EXPECT_EQ(after.Span(8, 26, 55), " ║ 2) Project               ║ ") << "the ERROR box is gone";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vx::test
