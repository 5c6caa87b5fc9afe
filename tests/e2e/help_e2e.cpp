// The help viewer in a real terminal: the introduction at start-up, and
// printing a page through stand-in spooler commands on PATH.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"
#include "stand_in_spooler.h"

namespace vx::e2e {
namespace {

using screens::TopMenu;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Centred(const std::string& title) {
  return std::string(40 - title.size() / 2, ' ') + title;
}

TEST(StartUpHelp, IntroductionCannotBeLeftBeforeItsLastPage) {
  PtySession s;
  ASSERT_TRUE(ShowsRows(s, 3, {Centred("Welcome to Velthorix")}));
  EXPECT_TRUE(ShowsColours(s, 3, {"R"}));
  EXPECT_TRUE(ShowsText(s, "<P>rint"));
  EXPECT_FALSE(Contains(s.Row(23), "<Q>uit"));
  // Neither Q nor ESC leaves the first page: the N after them still turns
  // a help page (at the TOP menu it would do nothing).
  const std::string first = s.Row(3);
  s.Send("q");
  s.Send("Q");
  s.Send("\x1b");
  s.Settle();
  s.Send("N");
  EXPECT_TRUE(s.WaitUntil([&] {
    return s.Row(3) != first && s.Colours(3) == std::string(80, 'R');
  })) << s.Dump();
  EXPECT_TRUE(PassIntro(s));
  EXPECT_TRUE(ShowsRows(s, 16, std::vector<std::string>(9, "")));
}

// From the TOP menu: the help index, then P and O.
void PrintTheIndex(PtySession& s) {
  s.Send("43");
  ASSERT_TRUE(ShowsRows(s, 3, {Centred("The help index")}));
  s.Send("P");
  ASSERT_TRUE(ShowsText(s, "Prepare printer."));
  s.Send("O");
}

TEST(HelpPrinting, PageGoesToTheSpoolerAsTwentyLinesOf79AndAFormFeedLast) {
  StandInSpooler lp(
      "cat > \"$(dirname \"$0\")/job.part\" && mv \"$(dirname \"$0\")/job.part\" \"$(dirname "
      "\"$0\")/job\"");
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  s.Send("43");
  ASSERT_TRUE(ShowsRows(s, 3, {Centred("The help index")}));
  s.Settle();
  const std::string page_before = s.Dump();
  s.Send("P");
  ASSERT_TRUE(ShowsText(s, "Prepare printer."));
  s.Send("O");
  EXPECT_TRUE(ShowsText(s, "Done!"));
  ASSERT_TRUE(s.WaitUntil([&] { return !lp.Job().empty(); })) << "no job reached the spooler";

  // Exactly 20 lines and the form feed, with no line end after it (that
  // would make a spooler eject a second, blank sheet).
  const std::string job = lp.Job();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = job.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(job.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 20u) << job;
  EXPECT_EQ(job.substr(start), "\f") << "what follows the last line end";
  for (int i = 0; i < 20; ++i) EXPECT_EQ(lines[i].size(), 79u) << "line " << i + 1;
  std::string title = Centred("The help index");
  title.resize(79, ' ');
  EXPECT_EQ(lines[0], title);

  // "Done!" goes after two seconds and the page is as it was.
  EXPECT_TRUE(s.WaitUntil([&] { return s.Dump() == page_before; })) << s.Dump();
}

// A spooler that takes two seconds: the notice stands on the terminal
// before it finishes and stays until it has, then "Done!" follows.
TEST(HelpPrinting, NoticesShowWhileTheSpoolerWorks) {
  StandInSpooler lp("cat > /dev/null; sleep 2; touch \"$(dirname \"$0\")/job\"");
  const auto finished = [&] { return access((lp.dir + "/job").c_str(), F_OK) == 0; };
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  PrintTheIndex(s);
  EXPECT_TRUE(ShowsText(s, "One moment, please..."));
  EXPECT_FALSE(finished()) << "the notice came only after the spooler had finished";
  // The first notice reached the terminal too, before the second.
  const std::string& out = s.output();
  const auto printing = out.find("Printing...");
  const auto moment = out.find("moment, please...");
  EXPECT_NE(printing, std::string::npos);
  EXPECT_NE(moment, std::string::npos);
  EXPECT_LT(printing, moment);
  // Nothing replaces the notice before the spooler is done.
  EXPECT_TRUE(ShowsText(s, "Done!"));
  EXPECT_TRUE(finished());
}

struct Failure {
  const char* name;
  const char* body;  // the stand-in's script; empty: no lp on PATH at all
  const char* message;
};

class FailingSpooler : public ::testing::TestWithParam<Failure> {};

TEST_P(FailingSpooler, ShowsTheErrorThenTheTopMenu) {
  StandInSpooler lp(GetParam().body);
  if (std::string(GetParam().body).empty()) setenv("PATH", lp.dir.c_str(), 1);
  PtySession s;
  ASSERT_TRUE(PassIntro(s));
  PrintTheIndex(s);
  EXPECT_TRUE(ShowsText(s, "ERROR"));
  EXPECT_TRUE(ShowsText(s, GetParam().message));
  EXPECT_TRUE(ShowsText(s, "Press any key"));
  s.Send(" ");
  EXPECT_TRUE(ShowsRows(s, 5, TopMenu()));
  EXPECT_TRUE(ShowsRows(s, 16, std::vector<std::string>(9, "")));
}

INSTANTIATE_TEST_SUITE_P(
    Spoolers, FailingSpooler,
    ::testing::Values(
        Failure{"NoPrinter", "echo 'lp: Error - No default destination.' >&2; exit 1",
                "Device unavailable"},
        Failure{"JobRefused",
                "cat > /dev/null; echo 'lp: Destination \"x\" is not accepting jobs.' >&2; exit 1",
                "Device fault"},
        Failure{"NoLpCommand", "", "Device unavailable"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx::e2e
