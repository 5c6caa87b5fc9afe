// New, Edit and Close Profile: the boxes, notices and pauses around the
// form, the check of the typed values, and the subject line.
#include <gtest/gtest.h>

#include "knowledge/checklist_items.h"
#include "profile/profile_flows.h"
#include "profile/subject_profile.h"
#include "profile/units.h"
#include "shell/menus.h"
#include "support/harness.h"

namespace vx::test {
namespace {

using profile::SubjectProfile;
using profile::UnitSystem;

// The flows as the PROJECT menu runs them.
void NewProfile(Program& p) { profile::NewProfile(p.screen, p.profile, p.system); }
void EditProfile(Program& p) { profile::EditProfile(p.screen, p.profile, p.system); }
void CloseProfile(Program& p) { profile::CloseProfile(p.screen, p.profile); }

const std::string kGlyph = Glyphs("\xFE");
const std::string kBackspace(1, '\b');
const std::string kTitleBar = "                               Velthorix  v1.00D";

std::vector<std::string> Indent(const std::vector<std::string>& rows, int column) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(std::string(column - 1, ' ') + r);
  return out;
}

// Row 2 with the subject label centred in the double rule.
std::string SubjectRow(const std::string& label) {
  const int first = 2 + 39 - static_cast<int>(label.size()) / 2 - 1;
  std::string row = " ";
  for (int c = 2; c < first; ++c) row += "═";
  row += label;
  for (int c = first + static_cast<int>(label.size()); c <= 79; ++c) row += "═";
  return row;
}

const std::vector<std::string> kInputErrorBox = {
    "╔═════════════════════════════╗", "║       ERROR IN INPUT        ║",
    "╟─────────────────────────────╢", "║                             ║",
    "║   Missing or invalid data   ║", "║    in one or more fields    ║",
    "║                             ║", "╚═══════►Press any key◄═══════╝",
};

// A profile as an accepted English form leaves it.
SubjectProfile Jane() {
  return {"Jane Doe", 1980, 46, 65, 140, 165, 64, profile::Sex::Female, 0, 0};
}

struct Flows : ::testing::Test {
  Harness h;
  Program& p = h.program;

  void SetUp() override { h.SetUpScreen(); }

  void HoldJane() {
    p.profile.SubjectProfile = Jane();
    p.profile.ProfileInMemory = true;
    profile::DrawSubjectLine(p.screen, p.profile);
  }
  // Runs a flow; true when the key script ran out inside it.
  bool Run(void (*flow)(Program&)) {
    return h.Run([flow](Program& pr) { flow(pr); });
  }
  // The one pause made, as a 2-second notice showing `text`.
  ::testing::AssertionResult NoticeShown(const std::string& text) const {
    const auto& pauses = h.terminal.pauses();
    if (pauses.size() != 1) {
      return ::testing::AssertionFailure() << pauses.size() << " pauses";
    }
    if (pauses[0].seconds != 2) {
      return ::testing::AssertionFailure() << "a pause of " << pauses[0].seconds << " s";
    }
    const int width = static_cast<int>(text.size()) + 4;
    const int left = 41 - width / 2;
    std::string edge;
    for (int i = 0; i < width - 2; ++i) edge += "═";
    const std::vector<std::string> want = {
        std::string(left - 1, ' ') + "╔" + edge + "╗",
        std::string(left - 1, ' ') + "║ " + text + " ║",
        std::string(left - 1, ' ') + "╚" + edge + "╝",
    };
    for (int i = 0; i < 3; ++i) {
      const std::string& row = pauses[0].rows[9 + i];
      if (row.find(want[i]) != 0) {
        return ::testing::AssertionFailure() << "row " << 10 + i << " during the pause:\n|" << row
                                             << "|\nwant it to start\n|" << want[i] << "|";
      }
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(Flows, NewProfileAcceptedShowsTheSubjectLine) {
  h.Type("John Smith\r1980\r70\r150\rm").Press(F(1));
  EXPECT_FALSE(Run(NewProfile));
  EXPECT_TRUE(p.profile.ProfileInMemory);
  EXPECT_EQ(p.profile.SubjectProfile.Name, "John Smith");
  EXPECT_TRUE(RowsAre(h, 1, {kTitleBar, SubjectRow(" SUBJECT: JOHN SMITH ")}));
  EXPECT_TRUE(RowsAre(h, 3, std::vector<std::string>(22, "")));
  EXPECT_TRUE(h.terminal.pauses().empty());
}

TEST_F(Flows, RejectedValuesShowTheErrorBoxThenTheFormAsTyped) {
  const std::string typed = "John Smith\r1980\r70\r\rm";  // no weight
  h.Type(typed).Press(F(1));
  EXPECT_TRUE(Run(NewProfile));
  EXPECT_TRUE(RowsAre(h, 8, Indent(kInputErrorBox, 26)));
  EXPECT_TRUE(RowsAre(h, 5, {"", "", ""})) << "the form has gone before the box shows";
  EXPECT_FALSE(p.profile.ProfileInMemory);

  Harness again;
  again.SetUpScreen();
  again.Type(typed).Press(F(1)).Type("x");  // the key that dismisses the box
  EXPECT_TRUE(again.Run([](Program& pr) { NewProfile(pr); }));
  EXPECT_EQ(again.Span(6, 35, 45), "NEW PROFILE");
  EXPECT_EQ(again.Span(8, 33, 54), " John Smith" + kGlyph + std::string(10, ' '));
  EXPECT_EQ(again.Span(10, 42, 47), " 1980 ");
  EXPECT_EQ(again.Span(12, 35, 40), " 70   ");
  EXPECT_EQ(again.Span(14, 35, 40), "      ");
  EXPECT_EQ(again.Span(16, 32, 39), " Male   ");

  Harness fixed;
  fixed.SetUpScreen();
  fixed.Type(typed).Press(F(1)).Type("x\r\r\r150").Press(F(1));
  EXPECT_FALSE(fixed.Run([](Program& pr) { NewProfile(pr); }));
  EXPECT_TRUE(fixed.program.profile.ProfileInMemory);
  EXPECT_EQ(fixed.program.profile.SubjectProfile,
            (SubjectProfile{"John Smith", 1980, 46, 70, 150, 178, 68, profile::Sex::Male, 0, 0}));
  EXPECT_TRUE(RowsAre(fixed, 2, {SubjectRow(" SUBJECT: JOHN SMITH ")}));
}

TEST_F(Flows, InMetricTheRetriedFormShowsTheCentimetresAsTyped) {
  p.profile.CurrentUnits = UnitSystem::Metric;
  h.Type("Ann\r1990\r181\r\rf").Press(F(1)).Type("x");  // no weight
  EXPECT_TRUE(Run(NewProfile));
  EXPECT_EQ(h.Span(12, 35, 40), " 181  ");
  EXPECT_EQ(p.profile.SubjectProfile.HeightCm, 181);
  EXPECT_EQ(p.profile.SubjectProfile.HeightInches, 71);
}

TEST_F(Flows, ValuesAreCheckedOnTheEnglishPair) {
  struct Case {
    UnitSystem units;
    std::string year, height, weight, sex;
    bool accepted;
    int age;
  };
  const Case cases[] = {
      {UnitSystem::English, "", "70", "150", "m", true, 2026},
      {UnitSystem::English, "2026", "70", "150", "f", true, 0},
      {UnitSystem::English, "2027", "70", "150", "f", false, -1},
      {UnitSystem::English, "1980", "", "150", "m", false, 46},
      {UnitSystem::English, "1980", "000", "150", "m", false, 46},
      {UnitSystem::English, "1980", "70", "", "m", false, 46},
      {UnitSystem::English, "1980", "70", "0", "m", false, 46},
      {UnitSystem::English, "1980", "70", "150", "", false, 46},
      {UnitSystem::English, "1980", "1", "1", "m", true, 46},
      // 1 cm is 0 inches: refused, though the centimetres typed are not 0.
      {UnitSystem::Metric, "1980", "1", "70", "m", false, 46},
      {UnitSystem::Metric, "1980", "2", "1", "m", true, 46},
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.CurrentUnits = c.units;
    const std::string keys = "\r" + c.year + "\r" + c.height + "\r" + c.weight + "\r" + c.sex;
    h.Type(keys).Press(F(1));
    const bool ran_out = h.Run([](Program& pr) { NewProfile(pr); });
    EXPECT_EQ(ran_out, !c.accepted) << keys;
    EXPECT_EQ(h.program.profile.ProfileInMemory, c.accepted) << keys;
    EXPECT_EQ(h.program.profile.SubjectProfile.Age, c.age) << keys;
    EXPECT_EQ(h.Span(12, 30, 52), c.accepted ? std::string(23, ' ') : "Missing or invalid data")
        << keys;
  }
}

TEST_F(Flows, EscapeInTheFormShowsOperationCancelledAndStoresNothing) {
  const std::string fields = "John\r1980\r70\r150\rm";
  h.Type(fields).Press(Esc());
  EXPECT_FALSE(Run(NewProfile));
  EXPECT_TRUE(NoticeShown("Operation cancelled."));
  EXPECT_FALSE(p.profile.ProfileInMemory);
  EXPECT_EQ(p.profile.SubjectProfile, SubjectProfile{});
  EXPECT_TRUE(RowsAre(h, 2, std::vector<std::string>(23, "")));

  Harness edit;
  edit.SetUpScreen();
  edit.program.profile.SubjectProfile = Jane();
  edit.program.profile.ProfileInMemory = true;
  edit.Type("Zed\r2001").Press(Esc());
  EXPECT_FALSE(edit.Run([](Program& pr) { EditProfile(pr); }));
  EXPECT_EQ(edit.terminal.pauses().size(), 1u);
  EXPECT_EQ(edit.program.profile.SubjectProfile, Jane());
  EXPECT_TRUE(edit.program.profile.ProfileInMemory);
  EXPECT_TRUE(RowsAre(edit, 2, {SubjectRow(" SUBJECT: JANE DOE ")}));
}

TEST_F(Flows, ANewFormCancelledAfterARejectionLeavesNoProfileButKeepsTheValues) {
  h.Type("Kim\r1999\r\r\rm").Press(F(1)).Type("x").Press(Esc());
  EXPECT_FALSE(Run(NewProfile));
  EXPECT_FALSE(p.profile.ProfileInMemory);
  EXPECT_EQ(p.profile.SubjectProfile.Name, "Kim");

  // The next New Profile opens on them: the record is cleared only when
  // a profile is in memory.
  Harness h2;
  h2.SetUpScreen();
  h2.program.profile.SubjectProfile = p.profile.SubjectProfile;
  EXPECT_TRUE(h2.Run([](Program& pr) { NewProfile(pr); }));
  EXPECT_EQ(h2.Span(8, 34, 37), "Kim" + kGlyph);
  EXPECT_EQ(h2.Span(10, 43, 46), "1999");
}

TEST_F(Flows, NewProfileWithOneInMemoryAsksToCloseIt) {
  HoldJane();
  EXPECT_TRUE(Run(NewProfile));
  EXPECT_TRUE(RowsAre(h, 8,
                      Indent(
                          {
                              "╔═════════════════════════════╗",
                              "║         NEW PROFILE         ║",
                              "╟─────────────────────────────╢",
                              "║                             ║",
                              "║There is a profile in memory.║",
                              "║          Close it?          ║",
                              "║                             ║",
                              "║    <O>k          <C>ancel   ║",
                              "╚═════════════════════════════╝",
                          },
                          26)));
}

TEST_F(Flows, NewProfileRefusedAtCloseItKeepsTheOldProfile) {
  for (const terminal::Key& refuse : {terminal::CharKey('c'), terminal::CharKey('C'), Esc()}) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.SubjectProfile = Jane();
    h.program.profile.ProfileInMemory = true;
    profile::DrawSubjectLine(h.program.screen, h.program.profile);
    h.Press(refuse);
    EXPECT_FALSE(h.Run([](Program& pr) { NewProfile(pr); }));
    const auto& pauses = h.terminal.pauses();
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].seconds, 2);
    EXPECT_EQ(pauses[0].rows[10].substr(34), "║ Not done. ║" + std::string(33, ' '));
    EXPECT_TRUE(h.program.profile.ProfileInMemory);
    EXPECT_EQ(h.program.profile.SubjectProfile, Jane());
    EXPECT_TRUE(RowsAre(h, 2, {SubjectRow(" SUBJECT: JANE DOE ")}));
    EXPECT_TRUE(RowsAre(h, 3, std::vector<std::string>(22, ""))) << "the notice has gone";
  }
}

TEST_F(Flows, NewProfileConfirmedAtCloseItOpensAnEmptyForm) {
  HoldJane();
  p.profile.SubjectProfile.HistoryFlags = knowledge::FlagValue(knowledge::kSmoking);
  p.profile.SubjectProfile.SymptomFlags = knowledge::FlagValue(knowledge::kRash);
  h.Type("o");
  EXPECT_TRUE(Run(NewProfile));
  EXPECT_TRUE(h.terminal.pauses().empty()) << "closing makes no pause";
  EXPECT_FALSE(p.profile.ProfileInMemory);
  EXPECT_TRUE(RowsAre(h, 2, {""}));
  EXPECT_EQ(h.Span(8, 33, 54), " " + kGlyph + std::string(20, ' '));
  EXPECT_EQ(h.Span(10, 42, 47), "      ");
  EXPECT_EQ(h.Span(16, 32, 39), "        ");
  EXPECT_EQ(p.profile.SubjectProfile.HistoryFlags, 1);
  EXPECT_EQ(p.profile.SubjectProfile.SymptomFlags, knowledge::FlagValue(knowledge::kRash));

  // Cancelling that form leaves no profile in memory.
  Harness h2;
  h2.SetUpScreen();
  h2.program.profile.SubjectProfile = Jane();
  h2.program.profile.ProfileInMemory = true;
  h2.Press(Enter()).Press(Esc());
  EXPECT_FALSE(h2.Run([](Program& pr) { NewProfile(pr); }));
  EXPECT_FALSE(h2.program.profile.ProfileInMemory);
  EXPECT_EQ(h2.program.profile.SubjectProfile, SubjectProfile{});
  EXPECT_TRUE(RowsAre(h2, 2, {""}));
}

TEST_F(Flows, EditAndCloseWithoutAProfileSayNoProfileInMemory) {
  struct Case {
    void (*flow)(Program&);
    std::string title_row;
  };
  const Case cases[] = {
      {EditProfile, "║        EDIT PROFILE         ║"},
      {CloseProfile, "║        CLOSE PROFILE        ║"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    EXPECT_TRUE(h.Run(c.flow));
    EXPECT_TRUE(RowsAre(h, 8,
                        Indent(
                            {
                                "╔═════════════════════════════╗",
                                c.title_row,
                                "╟─────────────────────────────╢",
                                "║                             ║",
                                "║    No profile in memory.    ║",
                                "║                             ║",
                                "╚═══════►Press any key◄═══════╝",
                            },
                            26)));

    Harness dismissed;
    dismissed.SetUpScreen();
    dismissed.Press(Ext(terminal::scan::Down));
    EXPECT_FALSE(dismissed.Run(c.flow));
    EXPECT_TRUE(RowsAre(dismissed, 2, std::vector<std::string>(23, "")));
    EXPECT_FALSE(dismissed.program.profile.ProfileInMemory);
    EXPECT_EQ(dismissed.program.profile.SubjectProfile, SubjectProfile{});
  }
}

TEST_F(Flows, EditShowsTheProfileAndRedrawsTheSubjectLine) {
  HoldJane();
  h.Type(kBackspace + kBackspace + kBackspace + "Roe");
  EXPECT_TRUE(Run(EditProfile));
  EXPECT_EQ(h.Span(6, 34, 45), "EDIT PROFILE");
  EXPECT_EQ(h.Span(12, 35, 40), " 65   ");
  EXPECT_TRUE(RowsAre(h, 2, {SubjectRow(" SUBJECT: JANE DOE ")})) << "row 2 stays while editing";

  Harness done;
  done.SetUpScreen();
  done.program.profile.SubjectProfile = Jane();
  done.program.profile.ProfileInMemory = true;
  done.Type(kBackspace + kBackspace + kBackspace + "Roe").Press(F(1));
  EXPECT_FALSE(done.Run([](Program& pr) { EditProfile(pr); }));
  EXPECT_TRUE(RowsAre(done, 2, {SubjectRow(" SUBJECT: JANE ROE ")}));
  EXPECT_EQ(done.program.profile.SubjectProfile.Name, "Jane Roe");
  EXPECT_TRUE(done.program.profile.ProfileInMemory);
}

TEST_F(Flows, EditRejectedThenCancelledKeepsTheValuesThatFailed) {
  HoldJane();
  const std::string bs4 = std::string(4, '\b');
  h.Type("\r" + bs4 + "2030").Press(F(1)).Type("x");
  EXPECT_TRUE(Run(EditProfile));
  EXPECT_EQ(h.Span(6, 34, 45), "EDIT PROFILE") << "the form is back";
  EXPECT_EQ(h.Span(10, 42, 47), " 2030 ");

  Harness cancelled;
  cancelled.SetUpScreen();
  cancelled.program.profile.SubjectProfile = Jane();
  cancelled.program.profile.ProfileInMemory = true;
  cancelled.Type("\r" + bs4 + "2030").Press(F(1)).Type("x").Press(Esc());
  EXPECT_FALSE(cancelled.Run([](Program& pr) { EditProfile(pr); }));
  EXPECT_TRUE(cancelled.program.profile.ProfileInMemory);
  EXPECT_EQ(cancelled.program.profile.SubjectProfile.BirthYear, 2030);
  EXPECT_EQ(cancelled.program.profile.SubjectProfile.Age, -4);
}

TEST_F(Flows, CloseProfileConfirmedErasesTheProfileAndRowTwo) {
  for (const terminal::Key& yes : {terminal::CharKey('o'), Enter()}) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.SubjectProfile = Jane();
    h.program.profile.SubjectProfile.HistoryFlags = 3;
    h.program.profile.SubjectProfile.SymptomFlags = 0x10;
    h.program.profile.ProfileInMemory = true;
    h.program.profile.CurrentUnits = UnitSystem::Metric;
    profile::DrawSubjectLine(h.program.screen, h.program.profile);
    EXPECT_TRUE(h.Run([](Program& pr) { CloseProfile(pr); }));
    EXPECT_TRUE(RowsAre(h, 8,
                        Indent(
                            {
                                "╔═════════════════════════════╗",
                                "║        CLOSE PROFILE        ║",
                                "╟─────────────────────────────╢",
                                "║                             ║",
                                "║        Are you sure?        ║",
                                "║                             ║",
                                "║    <O>k          <C>ancel   ║",
                                "╚═════════════════════════════╝",
                            },
                            26)));

    Harness closed;
    closed.SetUpScreen();
    closed.program.profile.SubjectProfile = h.program.profile.SubjectProfile;
    closed.program.profile.ProfileInMemory = true;
    closed.program.profile.CurrentUnits = UnitSystem::Metric;
    profile::DrawSubjectLine(closed.program.screen, closed.program.profile);
    closed.Press(yes);
    EXPECT_FALSE(closed.Run([](Program& pr) { CloseProfile(pr); }));
    EXPECT_TRUE(closed.terminal.pauses().empty());
    EXPECT_FALSE(closed.program.profile.ProfileInMemory);
    EXPECT_TRUE(RowsAre(closed, 2, std::vector<std::string>(23, "")));
    EXPECT_EQ(closed.program.profile.SubjectProfile.Name, "");
    EXPECT_EQ(closed.program.profile.SubjectProfile.HistoryFlags, 3);
    EXPECT_EQ(closed.program.profile.SubjectProfile.SymptomFlags, 0x10u);
    EXPECT_EQ(closed.program.profile.CurrentUnits, UnitSystem::Metric);
  }
}

TEST_F(Flows, CloseProfileRefusedSaysNotDone) {
  HoldJane();
  h.Type("c");
  EXPECT_FALSE(Run(CloseProfile));
  EXPECT_TRUE(NoticeShown("Not done."));
  EXPECT_TRUE(p.profile.ProfileInMemory);
  EXPECT_EQ(p.profile.SubjectProfile, Jane());
  EXPECT_TRUE(RowsAre(h, 2, {SubjectRow(" SUBJECT: JANE DOE ")}));
  EXPECT_TRUE(RowsAre(h, 3, std::vector<std::string>(22, "")));
}

// The flows from the PROJECT menu, with the menus drawn around them: the
// menu loop from the TOP head, without start-up.
bool RunMenus(Harness& h) {
  return h.Run([](Program& p) {
    shell::Head head = shell::Head::Top;
    while (head != shell::Head::Exit) head = shell::RunHead(p, head);
  });
}

struct ThroughTheMenus : ::testing::Test {
  Harness h;
  void SetUp() override { h.SetUpScreen(); }
};

TEST_F(ThroughTheMenus, NewThenCloseReturnToTheProjectMenu) {
  h.Type("21Lee Chan\r1975\r68\r160\rf").Press(F(1));
  EXPECT_TRUE(RunMenus(h));
  EXPECT_TRUE(RowsAre(h, 2, {SubjectRow(" SUBJECT: LEE CHAN ")}));
  EXPECT_TRUE(RowsAre(h, 5,
                      Indent(
                          {
                              "╔═TOP══════════════════════╗",
                              "║╔═PROJECT══════════════════╗",
                              "║║                          ║",
                              "║║ 1) New Profile           ║",
                              "║║ 2) Edit Profile          ║",
                              "║║ 3) Close Profile         ║",
                              "║║ 4) Interrogate           ║",
                              "║║                          ║",
                              "║║                          ║",
                              "║║                          ║",
                              "╚║                          ║",
                              " ╚═<ESC> to TOP═════════════╝",
                          },
                          27)));
  EXPECT_TRUE(RowsAre(h, 17, std::vector<std::string>(8, "")));

  Harness closed;
  closed.SetUpScreen();
  closed.Type("21Lee Chan\r1975\r68\r160\rf").Press(F(1)).Type("3o");
  EXPECT_TRUE(RunMenus(closed));
  EXPECT_FALSE(closed.program.profile.ProfileInMemory);
  EXPECT_TRUE(RowsAre(closed, 2, {""}));
  EXPECT_EQ(closed.Span(6, 28, 55), "╔═PROJECT══════════════════╗");
}

TEST_F(ThroughTheMenus, CentimetresTypedInMetricComeBackAsInchesInEnglish) {
  // UNITS -> Metric; PROJECT -> New, 181 cm and 70 kg; UNITS -> English;
  // PROJECT -> Edit, accepted unchanged.
  h.Type("32").Press(Esc()).Type("21Al\r1970\r181\r70\rm").Press(F(1));
  h.Press(Esc()).Type("31").Press(Esc()).Type("22");
  EXPECT_TRUE(RunMenus(h));
  EXPECT_EQ(h.Span(12, 35, 40), " 71   ") << "the form shows inches";
  EXPECT_EQ(h.Span(14, 35, 40), " 154  ");
  EXPECT_EQ(h.program.profile.SubjectProfile.HeightCm, 181);

  Harness accepted;
  accepted.SetUpScreen();
  accepted.Type("32").Press(Esc()).Type("21Al\r1970\r181\r70\rm").Press(F(1));
  accepted.Press(Esc()).Type("31").Press(Esc()).Type("22").Press(F(1));
  EXPECT_TRUE(RunMenus(accepted));
  const auto& s = accepted.program.profile.SubjectProfile;
  EXPECT_EQ(s.HeightInches, 71);
  EXPECT_EQ(s.HeightCm, 180);
  EXPECT_EQ(s.WeightPounds, 154);
  EXPECT_EQ(s.WeightKg, 70);
}

}  // namespace
}  // namespace vx::test
