// The help viewer driven by keys over small help files made for each test:
// the page layout and its markers, the key bar, the stack of visited
// topics, numbered choices, printing, and the errors it leaves to the trap.
#include <gtest/gtest.h>

#include "os/device_error.h"
#include "screen/menu_box.h"
#include "shell/open_help.h"
#include "support/harness.h"
#include "support/help_fixture.h"

namespace vx::test {
namespace {

// Row 23 with the slots filled as given.
std::string KeyBar(bool main_and_back, bool next, bool quit) {
  std::string bar = "  <P>rint" + std::string(63, ' ') + "<H>elp  ";
  if (main_and_back) bar.replace(16, 20, "<M>ain        <B>ack");
  if (next) bar.replace(44, 6, "<N>ext");
  if (quit) bar.replace(58, 6, "<Q>uit");
  return bar;
}

// Row 3: the title centred in reverse video.
std::string TitleRow(const std::string& title) {
  return std::string(40 - title.size() / 2, ' ') + title;
}

struct Viewer : ::testing::Test {
  HelpFixture help;
  ScopedDirectory cwd{help.dir()};
  Harness h;
  FakePrinter printer;

  Viewer() { h.program.printer = &printer; }

  // Opens the viewer on the help file written so far and runs it until the
  // keys run out; true when it was still open then.
  bool Open(int topic, int quit_flag) {
    help.Install(h);
    return h.Run([&](Program& p) { shell::OpenHelp(p, topic, quit_flag); });
  }

  // The error number the viewer raised, 0 if none.
  int ErrorOpening(int topic, int quit_flag) {
    try {
      Open(topic, quit_flag);
    } catch (const os::DeviceError& e) {
      return e.number();
    }
    return 0;
  }

  std::string Title() const { return h.Row(3); }
};

TEST_F(Viewer, PageShowsTitleTextMarkersAndChoices) {
  help.Topic(2, "Eleven char", "N0",
             {"plain text line", "", "{Cheadings", "{ccentred", "{Xunknown marker", "{",
              "{B107Choose this topic!", "{b207Left choice", "  indented text"});
  EXPECT_TRUE(Open(2, 1));

  EXPECT_TRUE(RowsAre(h, 1, {"                               Velthorix  v1.00D"}));
  EXPECT_TRUE(RowsAre(
      h, 3,
      {std::string(35, ' ') + "Eleven char", "plain text line", "",
       std::string(36, ' ') + "HEADINGS", std::string(37, ' ') + "centred",
       std::string(28, ' ') + " <1> Choose this topic! ", " <2> Left choice ", "  indented text"}));
  for (int r = 11; r <= 22; ++r) EXPECT_TRUE(RowsAre(h, r, {""}));
  EXPECT_TRUE(RowsAre(h, 23, {KeyBar(false, false, true), ""}));
  EXPECT_TRUE(
      ColoursAre(h, 3,
                 {"R", ".", ".", ".", ".", std::string(28, '.') + std::string(24, 'R') + ".",
                  std::string(17, 'R') + ".", "."}));
  EXPECT_TRUE(ColoursAre(h, 23, {"R", "."}));
  EXPECT_EQ(h.program.help.HelpChoiceCount, 2);
  EXPECT_EQ(h.program.help.HelpChoiceTargets[1], 7);
  EXPECT_EQ(h.program.help.HelpChoiceTargets[2], 7);
}

TEST_F(Viewer, ArmsTheTrapAndWorksInTheStartDirectory) {
  help.Topic(0, "Using help", "N0", {});
  h.program.shell.ErrorTrapArmed = false;
  {
    ScopedDirectory elsewhere("/");
    Open(0, 1);
    EXPECT_EQ(h.system.CurrentDirectory(), help.dir());
  }
  EXPECT_TRUE(h.program.shell.ErrorTrapArmed);
}

struct BarCase {
  int topic;
  int quit_flag;
  const char* keys;
  bool main_and_back, next, quit;
};

TEST_F(Viewer, KeyBarOffersWhatThePageAllows) {
  help.Topic(0, "Using help", "N0", {}).Topic(1, "First", "N5", {}).Topic(5, "Last", "N99", {});
  const BarCase cases[] = {
      {1, 0, "", false, true, false},   // more to read: no way out yet
      {1, 0, "N", true, true, true},    // the last page of the sequence
      {0, 1, "", false, false, true},   // quit offered on every page
      {0, 0, "", false, false, false},  // nowhere to go, nothing to leave by
      {0, 1, "H", true, false, true},   // one step deep
      {5, 7, "", false, true, true},    // a quit flag other than 1
  };
  for (const auto& c : cases) {
    Harness run;
    run.Type(c.keys);
    help.Install(run);
    EXPECT_TRUE(run.Run([&](Program& p) { shell::OpenHelp(p, c.topic, c.quit_flag); }));
    EXPECT_TRUE(RowsAre(run, 23, {KeyBar(c.main_and_back, c.next, c.quit)}))
        << "topic " << c.topic << " quit flag " << c.quit_flag << " keys " << c.keys;
  }
}

TEST_F(Viewer, IntroductionCanOnlyBeLeftFromItsLastPage) {
  help.Topic(1, "First", "N5", {}).Topic(5, "Last", "N99", {});
  h.Type("Qq").Press(Esc()).Press(Enter()).Press(Ext(terminal::scan::F1));
  EXPECT_TRUE(Open(1, 0)) << "the viewer was left from the first page";
  EXPECT_EQ(Title(), Pad80(TitleRow("First")));

  for (const char* leave : {"N", "Q", "n", "q"}) {
    Harness run;
    run.Type("N").Type(leave);
    help.Install(run);
    EXPECT_FALSE(run.Run([](Program& p) { shell::OpenHelp(p, 1, 0); })) << leave;
  }
}

TEST_F(Viewer, LeavingClearsTheWorkAreaAndRestoresTheMenus) {
  help.Topic(0, "Using help", "N0", {"some text"});
  help.Install(h);
  // Something in the menu rectangle (columns 27-55 of rows 5-16) and
  // outside it.
  screen::ReverseVideo(h.program.screen);
  for (int r = 5; r <= 16; ++r) screen::WriteAt(h.program.screen, r, 27, std::string(29, 'A' + r));
  screen::NormalVideo(h.program.screen);
  screen::WriteAt(h.program.screen, 20, 1, "outside the menus");
  const std::string menus = h.Dump();
  h.Type("Q");
  EXPECT_FALSE(h.Run([](Program& p) { shell::OpenHelp(p, 0, 1); }));
  for (int r = 5; r <= 16; ++r) {
    EXPECT_EQ(h.Span(r, 27, 55), std::string(29, 'A' + r));
    EXPECT_TRUE(ColoursAre(h, r, {std::string(26, '.') + std::string(29, 'R') + "."}));
  }
  EXPECT_TRUE(RowsAre(h, 3, {"", ""}));
  EXPECT_TRUE(RowsAre(h, 17, {"", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(RowsAre(h, 1, {"                               Velthorix  v1.00D"}));
}

TEST_F(Viewer, BackAndMainWalkTheStack) {
  help.Topic(1, "One", "N2", {})
      .Topic(2, "Two", "N3", {})
      .Topic(3, "Three", "N4", {})
      .Topic(4, "Four", "N0", {});
  struct Case {
    const char* keys;
    int depth;
    const char* title;
  } cases[] = {
      {"BM", 0, "One"},  // nothing to go back to at the first page
      {"NNN", 3, "Four"},     {"NNNB", 2, "Three"}, {"NNNM", 0, "One"},  // Main from depth 3
      {"NNNMB", 0, "One"},                         // and Back does nothing afterwards
      {"NNNBBN", 2, "Three"}, {"nnbm", 0, "One"},  // small letters act like capitals
  };
  for (const auto& c : cases) {
    Harness run;
    run.Type(c.keys);
    help.Install(run);
    EXPECT_TRUE(run.Run([](Program& p) { shell::OpenHelp(p, 1, 1); }));
    EXPECT_EQ(run.program.help.HelpDepth, c.depth) << c.keys;
    EXPECT_EQ(run.Row(3), Pad80(TitleRow(c.title))) << c.keys;
  }
}

TEST_F(Viewer, DeepestEntryIsReplacedNotOverrun) {
  // Choice 1 leads back and forth between two topics; twenty presses fill
  // the stack to its last entry (depth 20, topic One).
  help.Topic(0, "Using help", "N0", {})
      .Topic(1, "One", "N3", {"{B102To two"})
      .Topic(2, "Two", "N0", {"{B101To one"})
      .Topic(3, "Three", "N0", {});
  struct Case {
    const char* key;
    const char* title_at_20;
  } cases[] = {{"H", "Using help"}, {"1", "Two"}, {"N", "Three"}};
  for (const auto& c : cases) {
    Harness run;
    run.Type(std::string(20, '1')).Type(c.key);
    help.Install(run);
    EXPECT_TRUE(run.Run([](Program& p) { shell::OpenHelp(p, 1, 1); }));
    EXPECT_EQ(run.program.help.HelpDepth, 20) << c.key;
    EXPECT_EQ(run.Row(3), Pad80(TitleRow(c.title_at_20))) << c.key;

    Harness back;
    back.Type(std::string(20, '1')).Type(c.key).Type("B");
    help.Install(back);
    back.Run([](Program& p) { shell::OpenHelp(p, 1, 1); });
    EXPECT_EQ(back.program.help.HelpDepth, 19) << c.key;
    EXPECT_EQ(back.Row(3), Pad80(TitleRow("Two"))) << "depth 19 after " << c.key;
  }
}

TEST_F(Viewer, DigitsOpenOnlyTheChoicesOfThePageOnScreen) {
  help.Topic(1, "Menu", "N0", {"{B105Five", "{B206Six", "{b307Seven"})
      .Topic(5, "Five", "N0", {"no choices here"})
      .Topic(6, "Six", "N0", {})
      .Topic(7, "Seven", "N0", {});
  struct Case {
    const char* keys;
    const char* title;
  } cases[] = {
      {"1", "Five"},
      {"2", "Six"},
      {"3", "Seven"},
      {"4567890", "Menu"},
      // Choice 1 filled the targets of entries 1-3, but the page now on
      // screen has no choices of its own.
      {"1123", "Five"},
  };
  for (const auto& c : cases) {
    Harness run;
    run.Type(c.keys);
    help.Install(run);
    run.Run([](Program& p) { shell::OpenHelp(p, 1, 1); });
    EXPECT_EQ(run.Row(3), Pad80(TitleRow(c.title))) << c.keys;
  }
}

TEST_F(Viewer, ExtendedAndOtherKeysAreIgnored) {
  help.Topic(1, "One", "N2", {"{B102Two"}).Topic(2, "Two", "N0", {});
  Open(1, 0);
  const std::string page = h.Dump();
  Harness run;
  run.Press(Ext(terminal::scan::F1))
      .Press(Ext(terminal::scan::Down))
      .Press(Enter())
      .Press(Esc())
      .Type(" xZ0");
  help.Install(run);
  EXPECT_TRUE(run.Run([](Program& p) { shell::OpenHelp(p, 1, 0); }));
  EXPECT_EQ(run.Dump(), page);
  EXPECT_EQ(run.program.help.HelpDepth, 0);
}

TEST_F(Viewer, PageIsCutToRows4To22AndTo80Columns) {
  std::vector<std::string> body;
  for (int i = 1; i <= 25; ++i) body.push_back("line " + std::to_string(i));
  body[1] = std::string(85, 'w') + "tail";
  body[20] = "{B102Hidden choice";  // row 24 would hold it
  const std::string long_title(90, 'T');
  help.Topic(1, long_title, "N0", body).Topic(2, "Two", "N0", {});
  h.Type("1");
  EXPECT_TRUE(Open(1, 1));
  EXPECT_EQ(h.Row(3), std::string(80, 'T'));
  EXPECT_TRUE(RowsAre(h, 4, {"line 1", std::string(80, 'w'), "line 3"}));
  EXPECT_TRUE(RowsAre(h, 22, {"line 19", KeyBar(false, false, true), ""}));
  EXPECT_EQ(h.program.help.HelpDepth, 0) << "a choice that is not shown was opened";
}

TEST_F(Viewer, QuotedTitleMayHoldCommasAndLinkSkipsItsFirstCharacter) {
  help.Topic(1, "  \"Fever, rash\"", ">  7", {"{*ignored"})
      .Topic(7, "Plain, cut at the comma", "L0", {});
  h.Type("N");
  EXPECT_TRUE(Open(1, 1));
  // Topic 7's title is cut at its comma; the rest of that line is then
  // read as the link field, so the link line is the first body line.
  EXPECT_EQ(Title(), Pad80(TitleRow("Plain")));
  EXPECT_TRUE(RowsAre(h, 4, {"L0"}));

  Harness first;
  help.Install(first);
  first.Run([](Program& p) { shell::OpenHelp(p, 1, 1); });
  EXPECT_EQ(first.Row(3), Pad80(TitleRow("Fever, rash")));
  EXPECT_TRUE(RowsAre(first, 23, {KeyBar(false, true, true)}));
}

TEST_F(Viewer, ErrorsAreLeftToTheTrap) {
  struct Case {
    const char* what;
    int topic;
    const char* keys;
    int error;
  } cases[] = {
      {"a link to a topic without a position", 1, "N", os::err::BadRecordNumber},
      {"a link outside the table", 2, "N", os::err::BadRecordNumber},
      {"a choice outside the table", 3, "1", os::err::BadRecordNumber},
      {"a choice to a topic without a position", 3, "2", os::err::BadRecordNumber},
      {"opening a topic without a position", 12, "", os::err::BadRecordNumber},
      {"opening a topic number past the table", 40, "", os::err::BadRecordNumber},
      {"a topic without its end line", 4, "", os::err::InputPastEnd},
  };
  help.Topic(1, "Link to 12", "N12", {})
      .Topic(2, "Link to 50", "N50", {})
      .Topic(3, "Choices", "N0", {"{B140Forty", "{B212Twelve"})
      .Topic(4, "Unended", "N0", {"text"}, false);
  for (const auto& c : cases) {
    Harness run;
    run.Type(c.keys);
    help.Install(run);
    run.program.shell.ErrorTrapArmed = false;
    int error = 0;
    try {
      run.Run([&](Program& p) { shell::OpenHelp(p, c.topic, 1); });
    } catch (const os::DeviceError& e) {
      error = e.number();
    }
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_TRUE(run.program.shell.ErrorTrapArmed) << c.what;
  }
}

TEST_F(Viewer, NegativeLinkOffersNoNextPage) {
  help.Topic(1, "One", "N-3", {});
  h.Type("N");
  EXPECT_TRUE(Open(1, 1));
  EXPECT_TRUE(RowsAre(h, 23, {KeyBar(false, false, true)}));
}

TEST_F(Viewer, MissingHelpFileIsFileNotFound) {
  help.Topic(0, "Using help", "N0", {});
  help.Install(h);
  help.RemoveFile();
  int error = 0;
  try {
    h.Run([](Program& p) { shell::OpenHelp(p, 0, 1); });
  } catch (const os::DeviceError& e) {
    error = e.number();
  }
  EXPECT_EQ(error, os::err::FileNotFound);
  EXPECT_TRUE(h.program.shell.ErrorTrapArmed);
}

// --- Printing ---------------------------------------------------------------

struct Printing : Viewer {
  Printing() {
    std::vector<std::string> body;
    for (int row = 4; row <= 22; ++row) body.push_back("text of row " + std::to_string(row));
    help.Topic(1, "Printed page", "N0", body);
  }
};

TEST_F(Printing, PageGoesOutAsTwentyLinesOf79AndAFormFeed) {
  h.Type("PO");
  EXPECT_TRUE(Open(1, 1));
  ASSERT_EQ(printer.lines.size(), 20u);
  EXPECT_EQ(printer.form_feeds, 1);
  auto padded = [](std::string s) {
    s.resize(79, ' ');
    return s;
  };
  EXPECT_EQ(printer.lines[0], padded(TitleRow("Printed page")));
  for (int row = 4; row <= 22; ++row) {
    // Rows 10-12 lie under the progress notices: the page text is printed.
    EXPECT_EQ(printer.lines[row - 3], padded("text of row " + std::to_string(row))) << row;
  }
}

TEST_F(Printing, DoneShowsForTwoSecondsThenThePageIsBackAsItWas) {
  Open(1, 1);
  const std::string page = h.Dump();
  Harness run;
  run.program.printer = &printer;
  run.Type("PO");
  help.Install(run);
  EXPECT_TRUE(run.Run([](Program& p) { shell::OpenHelp(p, 1, 1); }));
  ASSERT_EQ(run.terminal.pauses().size(), 1u);
  const auto& pause = run.terminal.pauses()[0];
  EXPECT_EQ(pause.seconds, 2);
  EXPECT_EQ(pause.rows[10], Pad80("text of row 11" + std::string(22, ' ') + "║ Done! ║"));
  EXPECT_EQ(run.Dump(), page);
}

TEST_F(Printing, CancelledConfirmPrintsNothing) {
  for (const terminal::Key& no : {terminal::CharKey('C'), terminal::CharKey('c'), Esc()}) {
    Harness run;
    run.program.printer = &printer;
    run.Type("P").Press(no);
    help.Install(run);
    run.Run([](Program& p) { shell::OpenHelp(p, 1, 1); });
    EXPECT_TRUE(printer.lines.empty());
    EXPECT_EQ(printer.form_feeds, 0);
    EXPECT_TRUE(run.terminal.pauses().empty());
  }
}

TEST_F(Printing, KeyDuringDoneEndsThePauseAndActsOnThePage) {
  h.Type("POQ");
  EXPECT_FALSE(Open(1, 1)) << "Q during the pause should leave the viewer";
  ASSERT_EQ(h.terminal.pauses().size(), 1u);
  EXPECT_TRUE(h.terminal.pauses()[0].ended_by_key);
  EXPECT_EQ(printer.form_feeds, 1);
}

TEST_F(Printing, PrinterFailuresCarryTheirNumbers) {
  for (int number : {os::err::DeviceTimeout, os::err::DeviceFault, os::err::OutOfPaper}) {
    printer.fail_with = number;
    h.Type("PO");
    EXPECT_EQ(ErrorOpening(1, 1), number);
  }
  h.program.printer = nullptr;
  h.Type("PO");
  EXPECT_EQ(ErrorOpening(1, 1), os::err::DeviceUnavailable);
}

}  // namespace
}  // namespace vx::test
