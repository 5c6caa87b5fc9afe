#include "profile/profile_form.h"

#include <string>

#include "profile/line_editor.h"
#include "profile/subject_profile.h"
#include "profile/units.h"
#include "screen/box_builder.h"
#include "screen/boxes.h"
#include "screen/f1_accepts.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::profile {

namespace {

// The box: rows 5-19, columns 25-56, 30 columns inside the frame.
constexpr int kLeft = 25;
constexpr int kInterior = 30;

// Where each field's text starts, and its longest text.
constexpr int kNameRow = 8, kNameColumn = 34, kNameLongest = 19;
constexpr int kYearRow = 10, kYearColumn = 43, kYearLongest = 4;
constexpr int kHeightRow = 12, kWeightRow = 14, kMeasureColumn = 36, kMeasureLongest = 3;
constexpr int kSexRow = 16, kSexColumn = 33;

// The working copies: nothing reaches the record unless F1 is pressed.
struct Fields {
  std::string name, year, height, weight;
  Sex sex = Sex::NotChosen;
};

std::string Blanks(int n) { return std::string(n, ' '); }

// Draws the box in the box colours, then blanks the entry areas in the
// normal colours. The title is centred on the box's column 40.
void DrawBox(screen::Screen& s, UnitSystem units, std::string_view title) {
  screen::ReverseVideo(s);
  screen::BoxBuilder(s, 5, kLeft, kInterior)
      .Top()
      .RowAt(14 - static_cast<int>(title.size()) / 2, title)
      .Rule()
      .Row(" Name:")
      .Row()
      .Row(" Year of birth:")
      .Row()
      .Row(" Height: " + Blanks(6) + HeightUnitLabel(units))
      .Row()
      .Row(" Weight: " + Blanks(6) + WeightUnitLabel(units))
      .Row()
      .Row(" Sex: " + Blanks(8) + " M/F")
      .Rule()
      .Row("  <F1> OK       <ESC> Cancel  ")
      .Bottom();

  // The entry areas are in the normal colours.
  screen::NormalVideo(s);
  screen::WriteAt(s, kNameRow, 33, Blanks(22));
  screen::WriteAt(s, kYearRow, 42, Blanks(6));
  screen::WriteAt(s, kHeightRow, 35, Blanks(6));
  screen::WriteAt(s, kWeightRow, 35, Blanks(6));
  screen::WriteAt(s, kSexRow, 32, Blanks(8));
}

// A number shows as its digits when above 0, as an empty field otherwise.
std::string Digits(int value) { return value > 0 ? std::to_string(value) : std::string(); }

// The digits typed, read as a number; an empty field reads as 0. Leading
// zeros are not kept.
int Number(const std::string& digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

const char* SexWord(Sex sex) {
  if (sex == Sex::Male) return "Male";
  if (sex == Sex::Female) return "Female";
  return "";
}

// In Metric, a metric value still 0 is first derived from its English
// counterpart, so a profile typed in English shows in centimetres and
// kilograms. Only the value that is 0 is derived: the other one may have
// been typed, and converting it there and back could change it.
void PrefillMetric(SubjectProfile& s) {
  if (s.HeightCm == 0) s.HeightCm = InchesToCm(s.HeightInches);
  if (s.WeightKg == 0) s.WeightKg = PoundsToKg(s.WeightPounds);
}

Fields ShowValues(screen::Screen& s, const ProfileState& ps) {
  const auto& subject = ps.SubjectProfile;
  const bool metric = ps.CurrentUnits == UnitSystem::Metric;
  Fields f{subject.Name, Digits(subject.BirthYear), Digits(metric ? subject.HeightCm : subject.HeightInches),
           Digits(metric ? subject.WeightKg : subject.WeightPounds), subject.Sex};
  screen::WriteAt(s, kNameRow, kNameColumn, f.name);
  screen::WriteAt(s, kYearRow, kYearColumn, f.year);
  screen::WriteAt(s, kHeightRow, kMeasureColumn, f.height);
  screen::WriteAt(s, kWeightRow, kMeasureColumn, f.weight);
  screen::WriteAt(s, kSexRow, kSexColumn, SexWord(f.sex));
  return f;
}

// Runs EditLine at (row, column) on `text`; returns false when the form
// is to be left (F1 or ESC).
bool EditField(screen::Screen& s, int row, int column, std::string& text, int longest,
               bool digits_only) {
  s.console.Locate(row, column);
  std::string edited = EditLine(s, text, longest, digits_only);
  if (edited == kEscText) return false;
  text = std::move(edited);
  return !s.kit.OkPressed;
}

// The sex field: M or F chooses, Enter or Tab keeps the choice; each goes
// back to the name field. Returns false when the form is to be left.
bool ChooseSex(screen::Screen& s, Sex& sex) {
  const int glyph_column = sex == Sex::Male     ? 37
                           : sex == Sex::Female ? 39
                                                : kSexColumn;
  screen::WriteAt(s, kSexRow, glyph_column, std::string(1, kCursorGlyph));
  for (;;) {
    const terminal::Key key = terminal::UpperKey(s.keyboard.ReadKey());
    if (s.kit.OkPressed || terminal::IsEsc(key)) return false;
    const int code = terminal::FirstCode(key);
    if (terminal::IsExtended(key)) continue;
    if (code == terminal::code::Enter || code == terminal::code::Tab) {
      screen::WriteAt(s, kSexRow, glyph_column, " ");
      return true;
    }
    if (key == "M" || key == "F") {
      screen::WriteAt(s, kSexRow, kSexColumn, key == "M" ? "Male   " : "Female ");
      sex = key == "M" ? Sex::Male : Sex::Female;
      return true;
    }
  }
}

// Walks name, year, height, weight and sex round and round until F1 or
// ESC leaves the form.
void WalkFields(screen::Screen& s, Fields& f) {
  for (;;) {
    if (!EditField(s, kNameRow, kNameColumn, f.name, kNameLongest, false)) return;
    if (!EditField(s, kYearRow, kYearColumn, f.year, kYearLongest, true)) return;
    if (!EditField(s, kHeightRow, kMeasureColumn, f.height, kMeasureLongest, true)) return;
    if (!EditField(s, kWeightRow, kMeasureColumn, f.weight, kMeasureLongest, true)) return;
    if (!ChooseSex(s, f.sex)) return;
  }
}

void WriteRecord(ProfileState& ps, os::System& system, const Fields& f) {
  auto& s = ps.SubjectProfile;
  s.Name = f.name;
  s.BirthYear = Number(f.year);
  const int height = Number(f.height);
  const int weight = Number(f.weight);
  s.Sex = f.sex;
  s.Age = ComputeAge(system, s);
  if (ps.CurrentUnits == UnitSystem::Metric) {
    s.HeightCm = height;
    s.WeightKg = weight;
    s.HeightInches = CmToInches(height);
    s.WeightPounds = KgToPounds(weight);
  } else {
    s.HeightInches = height;
    s.WeightPounds = weight;
    s.HeightCm = InchesToCm(height);
    s.WeightKg = PoundsToKg(weight);
  }
}

}  // namespace

void ProfileForm(screen::Screen& s, ProfileState& ps, os::System& system,
                 std::string_view title) {
  screen::SaveRegion(s, 27, 5, 28, 11);
  s.kit.OkPressed = false;
  if (ps.CurrentUnits == UnitSystem::Metric) PrefillMetric(ps.SubjectProfile);
  ClearWorkArea(s, ps);
  DrawBox(s, ps.CurrentUnits, title);
  Fields fields = ShowValues(s, ps);

  {
    screen::F1Accepts accept(s);
    WalkFields(s, fields);
  }

  if (s.kit.OkPressed) WriteRecord(ps, system, fields);
  ClearWorkArea(s, ps);
  screen::RestoreRegion(s);
  RestoreSubjectLine(s, ps);
}

}  // namespace vx::profile
