#include "profile/profile_form.h"

#include <string>

#include "profile/line_editor.h"
#include "profile/menus_under_dialog.h"
#include "profile/subject_profile.h"
#include "profile/units.h"
#include "screen/box_builder.h"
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
  Fields f{subject.Name, Digits(subject.BirthYear),
           Digits(metric ? subject.HeightCm : subject.HeightInches),
           Digits(metric ? subject.WeightKg : subject.WeightPounds), subject.Sex};
  screen::WriteAt(s, kNameRow, kNameColumn, f.name);
  screen::WriteAt(s, kYearRow, kYearColumn, f.year);
  screen::WriteAt(s, kHeightRow, kMeasureColumn, f.height);
  screen::WriteAt(s, kWeightRow, kMeasureColumn, f.weight);
  screen::WriteAt(s, kSexRow, kSexColumn, SexWord(f.sex));
  return f;
}

// The four text fields, in the order the form walks them.
struct TextField {
  int row, column, longest;
  bool digits_only;
  std::string Fields::*text;
};
constexpr TextField kTextFields[] = {
    {kNameRow, kNameColumn, kNameLongest, false, &Fields::name},
    {kYearRow, kYearColumn, kYearLongest, true, &Fields::year},
    {kHeightRow, kMeasureColumn, kMeasureLongest, true, &Fields::height},
    {kWeightRow, kMeasureColumn, kMeasureLongest, true, &Fields::weight},
};

// Runs EditLine on a text field; the working copy takes the edited text
// unless ESC ended the editing.
LineEnd EditField(screen::Screen& s, const TextField& field, Fields& f) {
  s.console.Locate(field.row, field.column);
  EditedLine edited = EditLine(s, f.*field.text, field.longest, field.digits_only);
  if (edited.end != LineEnd::Cancel) f.*field.text = std::move(edited.text);
  return edited.end;
}

// The sex field: M or F chooses, Enter or Tab keeps the choice; each goes
// back to the name field (LineEnd::Next). F1 and ESC leave the form.
LineEnd ChooseSex(screen::Screen& s, Sex& sex) {
  const int glyph_column = sex == Sex::Male ? 37 : sex == Sex::Female ? 39 : kSexColumn;
  screen::WriteAt(s, kSexRow, glyph_column, std::string(1, kCursorGlyph));
  for (;;) {
    const terminal::Key key = s.keyboard.ReadKey().Upper();
    if (key == terminal::kAcceptKey) return LineEnd::Accept;
    if (key == terminal::kEscKey) return LineEnd::Cancel;
    if (key.extended()) continue;
    if (key.code() == terminal::code::Enter || key.code() == terminal::code::Tab) {
      screen::WriteAt(s, kSexRow, glyph_column, " ");
      return LineEnd::Next;
    }
    if (key.Is('M') || key.Is('F')) {
      screen::WriteAt(s, kSexRow, kSexColumn, key.Is('M') ? "Male   " : "Female ");
      sex = key.Is('M') ? Sex::Male : Sex::Female;
      return LineEnd::Next;
    }
  }
}

// Walks name, year, height, weight and sex round and round until F1 or
// ESC leaves the form.
screen::Outcome WalkFields(screen::Screen& s, Fields& f) {
  LineEnd end = LineEnd::Next;
  while (end == LineEnd::Next) {
    for (const TextField& field : kTextFields) {
      end = EditField(s, field, f);
      if (end != LineEnd::Next) break;
    }
    if (end == LineEnd::Next) end = ChooseSex(s, f.sex);
  }
  return end == LineEnd::Accept ? screen::Outcome::Accepted : screen::Outcome::Cancelled;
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

screen::Outcome ProfileForm(screen::Screen& s, ProfileState& ps, os::System& system,
                            std::string_view title) {
  MenusUnderDialog menus(s, ps);
  if (ps.CurrentUnits == UnitSystem::Metric) PrefillMetric(ps.SubjectProfile);
  ClearWorkArea(s, ps);
  DrawBox(s, ps.CurrentUnits, title);
  Fields fields = ShowValues(s, ps);

  const screen::Outcome outcome = WalkFields(s, fields);

  if (outcome == screen::Outcome::Accepted) WriteRecord(ps, system, fields);
  ClearWorkArea(s, ps);
  menus.PutBack();
  return outcome;
}

}  // namespace vx::profile
