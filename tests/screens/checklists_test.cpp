// The history and symptom tick lists: their layouts, the marks, the keys
// that tick, accept and cancel.
#include <gtest/gtest.h>

#include <cstdint>

#include "profile/checklists.h"
#include "profile/units.h"
#include "support/harness.h"
#include "terminal/keys.h"

namespace vx::test {
namespace {

using profile::HistoryChecklist;
using profile::SymptomChecklist;

// A list row between the frame, columns 7-74 (`inner` is UTF-8 glyphs).
std::string Framed(const std::string& inner) {
  std::string s = inner;
  std::size_t glyphs = 0;
  for (unsigned char c : s) glyphs += (c & 0xC0) != 0x80;
  s.append(66 - glyphs, ' ');
  return "      ║" + s + "║";
}
const std::string kRule =
    "      ╟──────────────────────────────────────────────────────────────────╢";
const std::string kTop =
    "      ╔══════════════════════════════════════════════════════════════════╗";
const std::string kBottom =
    "      ╚══════════════════════════════════════════════════════════════════╝";
const std::string kHints = Framed("        <F1> OK                              <ESC> Cancel");
const std::string kListColours = std::string(6, '.') + std::string(68, 'R') + ".";

struct Checklist : ::testing::Test {
  Harness h;
  Checklist() { h.SetUpScreen(); }
  Program& p() { return h.program; }
  // Runs the list; true when it was still waiting when the keys ran out.
  bool History() {
    return h.Run([](Program& p) { HistoryChecklist(p.screen, p.profile); });
  }
  bool Symptoms() {
    return h.Run([](Program& p) { SymptomChecklist(p.screen, p.profile); });
  }
};

std::vector<std::string> HistoryRows(bool child_bearing_items) {
  std::vector<std::string> rows = {
      kTop,
      Framed("                  RECENT/CURRENT SUBJECT HISTORY"),
      kRule,
      Framed(""),
      Framed(" <a> [ ]The subject has been smoking"),
      Framed(" <b> [ ]The subject has been exposed to heavy second hand smoke."),
      Framed(" <c> [ ]The subject has been drinking alcohol."),
      Framed(" <d> [ ]The subject has been drinking alcohol heavily."),
      Framed(" <e> [ ]The subject has been drinking a lot of coffee or tea."),
      Framed(" <f> [ ]The subject has been taking medication."),
      Framed(" <g> [ ]The subject has recently recovered from an illness."),
      Framed(" <h> [ ]The subject is diabetic."),
      Framed(child_bearing_items ? " <i> [ ]The subject is pregnant." : ""),
      Framed(child_bearing_items ? " <j> [ ]The subject has recently given birth." : ""),
      Framed(child_bearing_items ? " <k> [ ]The subject is breastfeeding." : ""),
      kRule,
      kHints,
      kBottom,
  };
  return rows;
}

TEST_F(Checklist, HistoryListLayoutWithAndWithoutChildBearingItems) {
  for (bool child_bearing : {false, true}) {
    SCOPED_TRACE(child_bearing ? "child-bearing age" : "not child-bearing age");
    Harness run;
    run.SetUpScreen();
    run.program.profile.ChildBearingAge = child_bearing;
    EXPECT_TRUE(run.Run([](Program& p) { HistoryChecklist(p.screen, p.profile); }));
    EXPECT_TRUE(RowsAre(run, 3, HistoryRows(child_bearing)));
    EXPECT_TRUE(RowsAre(run, 21, {"", "", ""}));
    EXPECT_TRUE(ColoursAre(run, 3, std::vector<std::string>(18, kListColours)));
  }
}

TEST_F(Checklist, HistoryAlwaysOpensEmpty) {
  p().profile.SubjectProfile.HistoryFlags = 0x7FF;
  p().profile.ChildBearingAge = true;
  EXPECT_TRUE(History());
  EXPECT_EQ(p().profile.SubjectProfile.HistoryFlags, 0);
  EXPECT_TRUE(RowsAre(h, 3, HistoryRows(true)));
}

// Keys typed into the history list, and the flags and marks they leave.
TEST_F(Checklist, HistoryLettersTickAndUntickInEitherCase) {
  struct Case {
    const char* keys;
    bool child_bearing;
    std::uint16_t flags;
  };
  const std::vector<Case> cases = {
      {"a", false, 0x001},        {"A", false, 0x001},
      {"aA", false, 0x000},  // the second press removes the mark
      {"bdh", false, 0x08A},      {"BdH", false, 0x08A},
      {"ijk", false, 0x000},  // not offered without child-bearing age
      {"IJK", false, 0x000},      {"ijk", true, 0x700},
      {"k", true, 0x400},          // K (value 1024) is the last letter taken
      {"lmxyz019 ", true, 0x000},  // letters beyond the list, digits, blank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("keys \"") + c.keys + "\"" +
                 (c.child_bearing ? " child-bearing" : ""));
    Harness run;
    run.SetUpScreen();
    run.program.profile.ChildBearingAge = c.child_bearing;
    run.Type(c.keys);
    run.Press({Ext(terminal::scan::Up), F(2), Ext(terminal::scan::Del)});  // ignored too
    EXPECT_TRUE(run.Run([](Program& p) { HistoryChecklist(p.screen, p.profile); }));
    EXPECT_EQ(run.program.profile.SubjectProfile.HistoryFlags, c.flags);
    const int shown = c.child_bearing ? 11 : 8;
    for (int bit = 0; bit < 11; ++bit) {
      const bool ticked = (c.flags >> bit) & 1;
      EXPECT_EQ(run.Span(7 + bit, 13, 15), bit >= shown ? "   "
                                           : ticked     ? "[X]"
                                                        : "[ ]")
          << "bit " << bit;
    }
  }
}

TEST_F(Checklist, MarksAreInBoxColours) {
  h.Type("ah");
  EXPECT_TRUE(History());
  EXPECT_TRUE(ColoursAre(h, 7, {kListColours}));
  EXPECT_TRUE(ColoursAre(h, 14, {kListColours}));
}

struct Ending {
  const char* what;
  std::vector<terminal::Key> keys;
  bool accepted;
};

const std::vector<Ending> kEndings = {
    {"Enter accepts", {Enter()}, true},
    {"F1 accepts", {F(1)}, true},
    {"ESC cancels", {Esc()}, false},
};

TEST_F(Checklist, EnterAndF1AcceptEscCancelsAndTheTicksStayEitherWay) {
  for (const auto& e : kEndings) {
    SCOPED_TRACE(e.what);
    Harness hist;
    hist.SetUpScreen();
    hist.Type("cf").Press(e.keys);
    screen::Outcome outcome = e.accepted ? screen::Outcome::Cancelled : screen::Outcome::Accepted;
    EXPECT_FALSE(
        hist.Run([&outcome](Program& p) { outcome = HistoryChecklist(p.screen, p.profile); }));
    EXPECT_EQ(outcome == screen::Outcome::Accepted, e.accepted);
    EXPECT_EQ(hist.program.profile.SubjectProfile.HistoryFlags, 0x24);
    EXPECT_TRUE(RowsAre(hist, 3, std::vector<std::string>(22, "")));
    EXPECT_TRUE(ColoursAre(hist, 3, std::vector<std::string>(22, ".")));
    EXPECT_TRUE(ColoursAre(hist, 25, {"R"}));

    Harness sym;
    sym.SetUpScreen();
    sym.program.profile.SubjectProfile.SymptomFlags = 1;
    sym.Type("ax").Press(e.keys);
    outcome = e.accepted ? screen::Outcome::Cancelled : screen::Outcome::Accepted;
    EXPECT_FALSE(
        sym.Run([&outcome](Program& p) { outcome = SymptomChecklist(p.screen, p.profile); }));
    EXPECT_EQ(outcome == screen::Outcome::Accepted, e.accepted);
    EXPECT_EQ(sym.program.profile.SubjectProfile.SymptomFlags, 1u << 23);
    EXPECT_TRUE(RowsAre(sym, 3, std::vector<std::string>(22, "")));
    EXPECT_TRUE(ColoursAre(sym, 3, std::vector<std::string>(22, ".")));
  }
}

TEST_F(Checklist, AKeyReadTogetherWithF1IsDropped) {
  // F1 ends the list; the key after it stays unread.
  h.Press({F(1)}).Type("a");
  EXPECT_FALSE(History());
  EXPECT_EQ(p().profile.SubjectProfile.HistoryFlags, 0);
  EXPECT_EQ(h.terminal.keys_left(), 1u);
}

std::vector<std::string> SymptomRows(const std::string& fever) {
  return {
      kTop,
      Framed("                         CURRENT SYMPTOMS"),
      kRule,
      Framed(" <a> [ ]Fever (body temp.>" + fever + " <m> [ ]Recurrent fever"),
      Framed(" <b> [ ]Headache                   <n> [ ]Recurrent headache"),
      Framed(" <c> [ ]Vomiting                   <o> [ ]Recurrent vomiting"),
      Framed(" <d> [ ]Cough                      <p> [ ]Persistant cough"),
      Framed(" <e> [ ]Sneezing                   <q> [ ]Runny or stuffy nose"),
      Framed(" <f> [ ]Sore throat                <r> [ ]Hoarseness"),
      Framed(" <g> [ ]Fatigue                    <s> [ ]Nausea"),
      Framed(" <h> [ ]Diarrhea                   <t> [ ]Constipation"),
      Framed(" <i> [ ]Loss of appetite           <u> [ ]Abdominal pain"),
      Framed(" <j> [ ]Aching joints              <v> [ ]Rash"),
      Framed(" <k> [ ]Unexplained weight loss    <w> [ ]Unexplained weight gain"),
      Framed(" <l> [ ]Anxious or nervous         <x> [ ]Depression"),
      kRule,
      kHints,
      kBottom,
  };
}

TEST_F(Checklist, SymptomListLayoutInBothUnitSystems) {
  struct Case {
    profile::UnitSystem units;
    std::string fever;
  };
  for (const auto& c : {Case{profile::UnitSystem::English, "100° F) "},
                        Case{profile::UnitSystem::Metric, "38° C)  "}}) {
    SCOPED_TRACE(c.fever);
    Harness run;
    run.SetUpScreen();
    run.program.profile.CurrentUnits = c.units;
    EXPECT_TRUE(run.Run([](Program& p) { SymptomChecklist(p.screen, p.profile); }));
    EXPECT_TRUE(RowsAre(run, 3, {""}));
    EXPECT_TRUE(RowsAre(run, 4, SymptomRows(c.fever)));
    EXPECT_TRUE(RowsAre(run, 22, {"", "", ""}));
    EXPECT_TRUE(ColoursAre(run, 4, std::vector<std::string>(18, kListColours)));
  }
}

// Where the mark of each symptom bit stands: rows 7-18, column 14 for a-l,
// column 48 for m-x.
TEST_F(Checklist, SymptomMarksOpenAtTheirPositionsAndFlipWithTheirLetters) {
  struct Case {
    const char* what;
    std::uint32_t preset;
    const char* keys;
    std::uint32_t flags;
  };
  const std::vector<Case> cases = {
      {"nothing preset", 0, "", 0},
      {"Fever preset", 1, "", 1},
      {"Rash with fever preset", 2097153, "", 2097153},
      {"every item by letter", 0, "abcdefghijklmnopqrstuvwx", 0xFFFFFF},
      {"every item by capital", 0, "ABCDEFGHIJKLMNOPQRSTUVWX", 0xFFFFFF},
      {"a preset unticked", 1, "a", 0},
      {"y, z, digits and blanks do nothing", 0, "yzYZ0129 ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness run;
    run.SetUpScreen();
    run.program.profile.SubjectProfile.SymptomFlags = c.preset;
    run.Type(c.keys);
    run.Press({Ext(terminal::scan::Down), F(10), Ext(terminal::scan::Home)});
    EXPECT_TRUE(run.Run([](Program& p) { SymptomChecklist(p.screen, p.profile); }));
    EXPECT_EQ(run.program.profile.SubjectProfile.SymptomFlags, c.flags);
    for (int bit = 0; bit < 24; ++bit) {
      const int row = bit < 12 ? 7 + bit : bit - 5;
      const int column = bit < 12 ? 14 : 48;
      const bool ticked = (c.flags >> bit) & 1;
      EXPECT_EQ(run.Span(row, column - 1, column + 1), ticked ? "[X]" : "[ ]") << "bit " << bit;
    }
    EXPECT_TRUE(ColoursAre(run, 7, std::vector<std::string>(12, kListColours)));
  }
}

}  // namespace
}  // namespace vx::test
