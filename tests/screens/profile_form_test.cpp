// The profile form and its line editor, driven with scripted keys.
#include <gtest/gtest.h>

#include "profile/profile_form.h"
#include "profile/subject_profile.h"
#include "profile/units.h"
#include "screen/menu_box.h"
#include "support/harness.h"
#include "terminal/keys.h"

namespace vx::test {
namespace {

using profile::ProfileForm;
using profile::SubjectProfile;
using profile::UnitSystem;
using terminal::CharKey;
using terminal::scan::Del;
using terminal::scan::Home;
using terminal::scan::Left;
using terminal::scan::Right;
using terminal::scan::Up;

const std::string kGlyph = Glyphs("\xFE");
const std::string kBackspace(1, '\b');

std::vector<std::string> Indent24(const std::vector<std::string>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(std::string(24, ' ') + r);
  return out;
}

// Text padded with blanks to `width` glyphs (the text is ASCII but for
// the glyph of the editor's cursor).
std::string Padded(const std::string& text, int width) {
  int glyphs = 0;
  for (unsigned char c : text) glyphs += (c & 0xC0) != 0x80;
  return text + std::string(width - glyphs, ' ');
}

struct Form : ::testing::Test {
  Harness h;
  Program& p = h.program;
  SubjectProfile& record = h.program.profile.SubjectProfile;

  void SetUp() override { h.SetUpScreen(); }

  // Opens the form; true when the key script ran out while it was open.
  bool Open(const char* title = "NEW PROFILE") {
    return h.Run([title](Program& pr) { ProfileForm(pr.screen, pr.profile, pr.system, title); });
  }

  // The entry areas as they stand.
  std::string NameArea() const { return h.Span(8, 33, 54); }
  std::string YearArea() const { return h.Span(10, 42, 47); }
  std::string HeightArea() const { return h.Span(12, 35, 40); }
  std::string WeightArea() const { return h.Span(14, 35, 40); }
  std::string SexArea() const { return h.Span(16, 32, 39); }
};

// A record as a profile typed in English leaves it.
SubjectProfile Jane() {
  SubjectProfile s;
  s.Name = "Jane Doe";
  s.BirthYear = 1980;
  s.Age = 46;
  s.HeightInches = 65;
  s.WeightPounds = 140;
  s.HeightCm = 165;
  s.WeightKg = 64;
  s.Sex = profile::Sex::Female;
  return s;
}

TEST_F(Form, DrawsTheBoxWithTheEntryAreasInNormalColours) {
  EXPECT_TRUE(Open());
  EXPECT_TRUE(RowsAre(h, 2, {"", "", ""}));
  EXPECT_TRUE(RowsAre(h, 5,
                      Indent24({
                          "╔══════════════════════════════╗",
                          "║         NEW PROFILE          ║",
                          "╟──────────────────────────────╢",
                          "║ Name:  " + Padded(kGlyph, 21) + " ║",
                          "║                              ║",
                          "║ Year of birth:               ║",
                          "║                              ║",
                          "║ Height:        Inches        ║",
                          "║                              ║",
                          "║ Weight:        Lbs.          ║",
                          "║                              ║",
                          "║ Sex:          M/F            ║",
                          "╟──────────────────────────────╢",
                          "║  <F1> OK       <ESC> Cancel  ║",
                          "╚══════════════════════════════╝",
                      })));
  const std::string edge = std::string(24, '.') + std::string(32, 'R') + ".";
  EXPECT_TRUE(
      ColoursAre(h, 5,
                 {
                     edge,
                     edge,
                     edge,
                     std::string(24, '.') + std::string(8, 'R') + std::string(22, '.') + "RR.",
                     edge,
                     std::string(24, '.') + std::string(17, 'R') + std::string(6, '.') +
                         std::string(9, 'R') + ".",
                     edge,
                     std::string(24, '.') + std::string(10, 'R') + std::string(6, '.') +
                         std::string(16, 'R') + ".",
                     edge,
                     std::string(24, '.') + std::string(10, 'R') + std::string(6, '.') +
                         std::string(16, 'R') + ".",
                     edge,
                     std::string(24, '.') + std::string(7, 'R') + std::string(8, '.') +
                         std::string(17, 'R') + ".",
                     edge,
                     edge,
                     edge,
                 }));
  EXPECT_TRUE(RowsAre(h, 20, {"", "", "", "", ""}));
  EXPECT_TRUE(ColoursAre(h, 25, {"R"}));
}

TEST_F(Form, MetricLabelsAndTheEditTitle) {
  p.profile.CurrentUnits = UnitSystem::Metric;
  EXPECT_TRUE(Open("EDIT PROFILE"));
  EXPECT_TRUE(RowsAre(h, 6, Indent24({"║        EDIT PROFILE          ║"})));
  EXPECT_TRUE(RowsAre(h, 12, Indent24({"║ Height:        cm            ║"})));
  EXPECT_TRUE(RowsAre(h, 14, Indent24({"║ Weight:        Kgs.          ║"})));
}

TEST_F(Form, ShowsTheRecordInTheUnitsInForceWithZerosAsEmptyFields) {
  struct Case {
    UnitSystem units;
    int birth_year, weight_pounds, sex;
    std::string year, height, weight, sex_area;
  };
  const Case cases[] = {
      {UnitSystem::English, 1980, 140, 1, " 1980 ", " 65   ", " 140  ", " Female "},
      {UnitSystem::Metric, 1980, 140, 2, " 1980 ", " 165  ", " 64   ", " Male   "},
      {UnitSystem::English, 0, 0, 0, "      ", " 65   ", "      ", "        "},
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.CurrentUnits = c.units;
    h.program.profile.SubjectProfile = Jane();
    h.program.profile.SubjectProfile.BirthYear = c.birth_year;
    h.program.profile.SubjectProfile.WeightPounds = c.weight_pounds;
    h.program.profile.SubjectProfile.Sex = static_cast<profile::Sex>(c.sex);
    EXPECT_TRUE(
        h.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
    const std::string units = c.units == UnitSystem::Metric ? "metric" : "english";
    EXPECT_EQ(h.Span(8, 33, 54), Padded(" Jane Doe" + kGlyph, 22)) << units;
    EXPECT_EQ(h.Span(10, 42, 47), c.year) << units;
    EXPECT_EQ(h.Span(12, 35, 40), c.height) << units;
    EXPECT_EQ(h.Span(14, 35, 40), c.weight) << units;
    EXPECT_EQ(h.Span(16, 32, 39), c.sex_area) << units;
  }
}

TEST_F(Form, AcceptWritesTheTypedPairAndDerivesTheOther) {
  struct Case {
    UnitSystem units;
    std::string keys;  // the fields in order, each ended by Enter or Tab
    SubjectProfile want;
  };
  const Case cases[] = {
      {UnitSystem::English,
       "John Smith\r1980\r70\r150\rm",
       {"John Smith", 1980, 46, 70, 150, 178, 68, profile::Sex::Male, 0, 0}},
      {UnitSystem::English,
       "x\t2026\t75\t1\tF",
       {"x", 2026, 0, 75, 1, 190, 0, profile::Sex::Female, 0, 0}},
      {UnitSystem::Metric,
       "Ann\r1990\r181\r70\rf",
       {"Ann", 1990, 36, 71, 154, 181, 70, profile::Sex::Female, 0, 0}},
      // Leading zeros are not kept; an empty field stores 0.
      {UnitSystem::English,
       "\r007\r\r060\r",
       {"", 7, 2019, 0, 60, 0, 27, profile::Sex::NotChosen, 0, 0}},
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.CurrentUnits = c.units;
    h.Type(c.keys).Press(F(1));
    screen::Outcome outcome = screen::Outcome::Cancelled;
    EXPECT_FALSE(h.Run([&outcome](Program& p) {
      outcome = ProfileForm(p.screen, p.profile, p.system, "NEW PROFILE");
    })) << c.keys;
    EXPECT_EQ(outcome, screen::Outcome::Accepted) << c.keys;
    EXPECT_EQ(h.program.profile.SubjectProfile, c.want) << c.keys;
  }
}

TEST_F(Form, EscapeInAnyFieldStoresNothing) {
  const std::string bs4 = kBackspace + kBackspace + kBackspace + kBackspace;
  const char* where[] = {"name", "year", "height", "weight", "sex", "name after M"};
  const std::string scripts[] = {
      "Zed",      "\r" + bs4 + "1999", "\r\r" + bs4 + "5", "\r\r\r" + bs4 + "9",
      "\r\r\r\r", "\r\r\r\rmZed",
  };
  for (int i = 0; i < 6; ++i) {
    for (UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
      Harness h;
      h.SetUpScreen();
      h.program.profile.CurrentUnits = units;
      h.program.profile.SubjectProfile = Jane();
      h.Type(scripts[i]).Press(Esc());
      screen::Outcome outcome = screen::Outcome::Accepted;
      EXPECT_FALSE(h.Run([&outcome](Program& p) {
        outcome = ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE");
      })) << where[i];
      EXPECT_EQ(outcome, screen::Outcome::Cancelled) << where[i];
      EXPECT_EQ(h.program.profile.SubjectProfile, Jane()) << where[i];
    }
  }
}

TEST_F(Form, F1AcceptsAtOnceWithTheFieldAsTypedSoFar) {
  struct Case {
    std::string keys;  // typed before F1
    SubjectProfile want;
  };
  SubjectProfile year_changed = Jane();
  year_changed.BirthYear = 1985;
  year_changed.Age = 41;
  SubjectProfile name_cut = Jane();
  name_cut.Name = "Jane D";
  SubjectProfile unchanged = Jane();
  SubjectProfile male = Jane();
  male.Sex = profile::Sex::Male;
  const Case cases[] = {
      {"\r" + kBackspace + kBackspace + "85", year_changed},
      {kBackspace + kBackspace, name_cut},
      {"", unchanged},
      {"\r\r\r\r", unchanged},  // on the sex field
      {"\r\r\r\rM", male},      // back on the name field
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.SubjectProfile = Jane();
    h.Type(c.keys).Press(F(1)).Type("Q");  // a key after F1 is not taken
    screen::Outcome outcome = screen::Outcome::Cancelled;
    EXPECT_FALSE(h.Run([&outcome](Program& p) {
      outcome = ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE");
    })) << c.keys;
    EXPECT_EQ(outcome, screen::Outcome::Accepted);
    EXPECT_EQ(h.program.profile.SubjectProfile, c.want) << c.keys;
    EXPECT_EQ(h.terminal.keys_left(), 1u) << c.keys;
  }
}

TEST_F(Form, KeysOutsideAFieldsRangeAreIgnored) {
  std::vector<terminal::Key> keys;
  auto type = [&keys](std::string_view s) {
    for (char c : s) keys.push_back(terminal::CharKey(static_cast<unsigned char>(c)));
  };
  // Name: a 20th character, codes outside 32-126 and extended keys.
  keys.push_back(CharKey(8));  // Backspace on the empty field
  type("abcdefghijklmnopqrsT");
  for (int code : {1, 7, 10, 127, 128, 200, 254}) keys.push_back(CharKey(code));
  for (int scan : {Left, Right, Up, Home, Del}) keys.push_back(Ext(scan));
  keys.push_back(F(2));
  type("\r");
  // Year: a fifth digit and letters.
  type("1a9 8-7.5\r");
  // Height and weight: a fourth digit, letters, an arrow.
  type("x1y2z34\r");
  keys.push_back(Ext(Left));
  type("00999\r");
  // Sex: letters other than M and F, digits, arrows.
  type("xq1 ");
  keys.push_back(Ext(Up));
  h.Press(keys);

  EXPECT_TRUE(Open());
  EXPECT_EQ(NameArea(), Padded(" abcdefghijklmnopqrs", 22));
  EXPECT_EQ(YearArea(), " 1987 ");
  EXPECT_EQ(HeightArea(), " 123  ");
  EXPECT_EQ(WeightArea(), " 009  ");
  EXPECT_EQ(SexArea(), " " + kGlyph + "      ") << "still waiting on the sex field";
  // Backspace on the empty field left the label and its colours alone.
  EXPECT_TRUE(RowsAre(h, 8, Indent24({"║ Name:  abcdefghijklmnopqrs   ║"})));
  EXPECT_TRUE(ColoursAre(
      h, 8, {std::string(24, '.') + std::string(8, 'R') + std::string(22, '.') + "RR."}));

  // The same keys, then F1: what is stored is what the screen showed.
  Harness again;
  again.SetUpScreen();
  again.Press(keys).Press(F(1));
  EXPECT_FALSE(
      again.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "NEW PROFILE"); }));
  const auto& s = again.program.profile.SubjectProfile;
  EXPECT_EQ(s.Name, "abcdefghijklmnopqrs");
  EXPECT_EQ(s.BirthYear, 1987);
  EXPECT_EQ(s.HeightInches, 123);
  EXPECT_EQ(s.WeightPounds, 9);
  EXPECT_EQ(s.Sex, profile::Sex::NotChosen);
}

TEST_F(Form, BackspaceTakesBackTheLastCharacterAndTheGlyph) {
  h.Type("abc" + kBackspace + kBackspace + "x" + kBackspace + kBackspace + kBackspace + kBackspace +
         "Z");
  EXPECT_TRUE(Open());
  EXPECT_EQ(NameArea(), Padded(" Z" + kGlyph, 22));

  Harness year;
  year.SetUpScreen();
  year.Type("\r2019" + kBackspace);
  EXPECT_TRUE(
      year.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "NEW PROFILE"); }));
  EXPECT_EQ(year.Span(10, 42, 47), " 201" + kGlyph + " ");
}

TEST_F(Form, TheFieldCycleRunsNameToSexAndBackToName) {
  record = Jane();
  // Enter moves name -> year -> height -> weight -> sex; the glyph shows
  // where the editing stands, and a field left behind loses its glyph.
  const std::pair<int, std::string> steps[] = {
      {0, Padded(" Jane Doe" + kGlyph, 22)},
      {1, " 1980" + kGlyph},
      {2, " 65" + kGlyph + "  "},
      {3, " 140" + kGlyph + " "},
      {4, " Female" + kGlyph},
  };
  for (const auto& [enters, area] : steps) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.SubjectProfile = Jane();
    h.Type(std::string(enters, '\r'));
    EXPECT_TRUE(
        h.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
    const std::string areas[] = {h.Span(8, 33, 54), h.Span(10, 42, 47), h.Span(12, 35, 40),
                                 h.Span(14, 35, 40), h.Span(16, 32, 39)};
    const std::string plain[] = {Padded(" Jane Doe", 22), " 1980 ", " 65   ", " 140  ", " Female "};
    for (int f = 0; f < 5; ++f) {
      EXPECT_EQ(areas[f], f == enters ? area : plain[f]) << enters << " enters, field " << f;
    }
  }
}

TEST_F(Form, TheSexFieldTakesMOrFAndGoesBackToTheName) {
  struct Case {
    int sex;
    std::string keys;      // typed on the sex field
    std::string glyph_at;  // the sex area while waiting there
    std::string after;     // the sex area once back on the name field
    int stored;
  };
  const Case cases[] = {
      {0, "\r", " " + kGlyph + "      ", "        ", 0},
      {0, "\t", " " + kGlyph + "      ", "        ", 0},
      {1, "m", " Female" + kGlyph, " Male   ", 2},
      {2, "F", " Male" + kGlyph + "  ", " Female ", 1},
      {2, "\r", " Male" + kGlyph + "  ", " Male   ", 2},
  };
  for (const Case& c : cases) {
    SubjectProfile start = Jane();
    start.Sex = static_cast<profile::Sex>(c.sex);
    {
      Harness h;
      h.SetUpScreen();
      h.program.profile.SubjectProfile = start;
      h.Type("\r\r\r\r");
      EXPECT_TRUE(
          h.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
      EXPECT_EQ(h.Span(16, 32, 39), c.glyph_at) << "sex " << c.sex;
    }
    Harness h;
    h.SetUpScreen();
    h.program.profile.SubjectProfile = start;
    h.Type("\r\r\r\r" + c.keys);
    EXPECT_TRUE(
        h.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
    EXPECT_EQ(h.Span(16, 32, 39), c.after) << "sex " << c.sex << " then " << c.keys;
    EXPECT_EQ(h.Span(8, 33, 54), Padded(" Jane Doe" + kGlyph, 22)) << "back on the name field";
    Harness accept;
    accept.SetUpScreen();
    accept.program.profile.SubjectProfile = start;
    accept.Type("\r\r\r\r" + c.keys).Press(F(1));
    EXPECT_FALSE(
        accept.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
    EXPECT_EQ(static_cast<int>(accept.program.profile.SubjectProfile.Sex), c.stored) << c.keys;
  }
}

TEST_F(Form, EveryPrintableCharacterOfANameRoundTrips) {
  std::string all;
  for (int c = 32; c <= 126; ++c) all += static_cast<char>(c);
  for (std::size_t at = 0; at < all.size(); at += 19) {
    const std::string name = all.substr(at, 19);
    Harness h;
    h.SetUpScreen();
    h.Type(name + "\r1970\r70\r150\rm").Press(F(1));
    ASSERT_FALSE(h.Run([](Program& p) {
      ProfileForm(p.screen, p.profile, p.system, "NEW PROFILE");
    })) << name;
    EXPECT_EQ(h.program.profile.SubjectProfile.Name, name);

    // Opened again, the form shows it unchanged and accepts it unchanged.
    Harness again;
    again.SetUpScreen();
    again.program.profile.SubjectProfile = h.program.profile.SubjectProfile;
    again.Press(F(1));
    EXPECT_FALSE(
        again.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
    EXPECT_EQ(again.program.profile.SubjectProfile.Name, name);
  }
  // One of them shown, to see the text reach the screen as typed.
  Harness shown;
  shown.SetUpScreen();
  shown.program.profile.SubjectProfile.Name = "\"O'Brien\" \\ `~{}|";
  EXPECT_TRUE(
      shown.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
  EXPECT_EQ(shown.Span(8, 34, 52), "\"O'Brien\" \\ `~{}|" + kGlyph + " ");
}

TEST_F(Form, MetricOpeningDerivesOnlyTheMetricValuesStillZero) {
  struct Case {
    const char* what;
    int inches, pounds, cm, kg;
    std::string height, weight;  // the areas shown
    int want_cm, want_kg;        // the record afterwards
  };
  const Case cases[] = {
      {"both derived", 70, 150, 0, 0, " 178  ", " 68   ", 178, 68},
      {"typed height kept", 71, 0, 181, 0, " 181  ", "      ", 181, 0},
      {"typed height kept, weight derived", 71, 154, 181, 0, " 181  ", " 70   ", 181, 70},
      {"nothing to derive", 71, 154, 181, 70, " 181  ", " 70   ", 181, 70},
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    h.program.profile.CurrentUnits = UnitSystem::Metric;
    auto& s = h.program.profile.SubjectProfile;
    s.HeightInches = c.inches;
    s.WeightPounds = c.pounds;
    s.HeightCm = c.cm;
    s.WeightKg = c.kg;
    h.Press(Esc());
    EXPECT_FALSE(
        h.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "NEW PROFILE"); }));
    EXPECT_EQ(s.HeightCm, c.want_cm) << c.what;
    EXPECT_EQ(s.WeightKg, c.want_kg) << c.what;
    EXPECT_EQ(s.HeightInches, c.inches) << c.what;
    EXPECT_EQ(s.WeightPounds, c.pounds) << c.what;

    Harness shown;
    shown.SetUpScreen();
    shown.program.profile.CurrentUnits = UnitSystem::Metric;
    shown.program.profile.SubjectProfile = SubjectProfile{};
    shown.program.profile.SubjectProfile.HeightInches = c.inches;
    shown.program.profile.SubjectProfile.WeightPounds = c.pounds;
    shown.program.profile.SubjectProfile.HeightCm = c.cm;
    shown.program.profile.SubjectProfile.WeightKg = c.kg;
    EXPECT_TRUE(
        shown.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "NEW PROFILE"); }));
    EXPECT_EQ(shown.Span(12, 35, 40), c.height) << c.what;
    EXPECT_EQ(shown.Span(14, 35, 40), c.weight) << c.what;
  }
}

TEST_F(Form, AcceptingUnchangedInTheOtherUnitsRecomputesFromThePairShown) {
  // 181 cm is stored with 71 inches; accepted in English unchanged, the
  // centimetres are recomputed from 71 inches.
  p.profile.CurrentUnits = UnitSystem::Metric;
  h.Type("A\r1970\r181\r70\rm").Press(F(1));
  EXPECT_FALSE(Open());
  EXPECT_EQ(record.HeightCm, 181);
  EXPECT_EQ(record.HeightInches, 71);
  EXPECT_EQ(record.WeightPounds, 154);

  Harness english;
  english.SetUpScreen();
  english.program.profile.SubjectProfile = record;
  english.Press(F(1));
  EXPECT_FALSE(
      english.Run([](Program& p) { ProfileForm(p.screen, p.profile, p.system, "EDIT PROFILE"); }));
  EXPECT_EQ(english.program.profile.SubjectProfile.HeightInches, 71);
  EXPECT_EQ(english.program.profile.SubjectProfile.HeightCm, 180);
  EXPECT_EQ(english.program.profile.SubjectProfile.WeightKg, 70);
}

TEST_F(Form, LeavingPutsBackTheRegionUnderneathAndClearsTheRest) {
  // A stand-in for the menu boxes: reverse-video text in columns 27-55 of
  // rows 5-16, and normal text elsewhere in the work area.
  screen::ReverseVideo(p.screen);
  auto menu_row = [](int r) { return std::string(29, static_cast<char>('a' + r)); };
  for (int r = 5; r <= 16; ++r) screen::WriteAt(p.screen, r, 27, menu_row(r));
  screen::NormalVideo(p.screen);
  screen::WriteAt(p.screen, 18, 1, "left behind");
  screen::WriteAt(p.screen, 5, 60, "beside");
  for (const terminal::Key& leave : {F(1), Esc()}) {
    h.Press(leave);
    EXPECT_FALSE(Open());
    for (int r = 5; r <= 16; ++r) {
      EXPECT_EQ(h.Span(r, 27, 55), menu_row(r)) << "row " << r;
      EXPECT_EQ(h.Colours(r).substr(26, 29), std::string(29, 'R')) << "row " << r;
    }
    EXPECT_EQ(h.Span(5, 56, 80), Padded("", 25));
    EXPECT_TRUE(RowsAre(h, 17, {"", ""}));
    EXPECT_TRUE(ColoursAre(h, 17, {"."}));
  }
}

}  // namespace
}  // namespace vx::test
