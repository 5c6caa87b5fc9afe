#include "profile/profile_form.h"

#include <string>

#include "profile/line_editor.h"
#include "profile/subject_profile.h"
#include "profile/units.h"
#include "program.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "terminal/keys.h"

namespace vx::profile {

namespace {

using screen::BoxChar;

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
  int sex = 0;
};

// A frame row: the left edge, 30 interior characters, the right edge.
std::string FrameRow(Program& p, BoxChar left, const std::string& interior, BoxChar right) {
  const auto& b = p.kit.BoxChars;
  return b[left] + interior + b[right];
}

std::string Blanks(int n) { return std::string(n, ' '); }

// Draws the box in the box colours, then blanks the entry areas in the
// normal colours.
void DrawBox(Program& p, std::string_view title) {
  const auto& b = p.kit.BoxChars;
  const std::string double_rule = screen::Repeat(b[screen::kHorizontal], kInterior);
  const std::string single_rule = screen::Repeat(b[screen::kSingleHorizontal], kInterior);
  std::string title_row = Blanks(kInterior);
  const int title_at = 15 - static_cast<int>(title.size()) / 2 - 1;  // 0-based
  for (int i = 0; i < static_cast<int>(title.size()); ++i) {
    if (title_at + i >= 0 && title_at + i < kInterior) title_row[title_at + i] = title[i];
  }
  const std::string units_height = HeightUnitLabel(p.CurrentUnits);
  const std::string units_weight = WeightUnitLabel(p.CurrentUnits);
  const std::string rows[] = {
      FrameRow(p, screen::kTopLeft, double_rule, screen::kTopRight),
      FrameRow(p, screen::kVertical, title_row, screen::kVertical),
      FrameRow(p, screen::kLeftJunction, single_rule, screen::kRightJunction),
      FrameRow(p, screen::kVertical, " Name: " + Blanks(22) + " ", screen::kVertical),
      FrameRow(p, screen::kVertical, Blanks(kInterior), screen::kVertical),
      FrameRow(p, screen::kVertical, " Year of birth: " + Blanks(6) + Blanks(8), screen::kVertical),
      FrameRow(p, screen::kVertical, Blanks(kInterior), screen::kVertical),
      FrameRow(p, screen::kVertical, " Height: " + Blanks(6) + units_height + Blanks(7),
               screen::kVertical),
      FrameRow(p, screen::kVertical, Blanks(kInterior), screen::kVertical),
      FrameRow(p, screen::kVertical, " Weight: " + Blanks(6) + units_weight + Blanks(7),
               screen::kVertical),
      FrameRow(p, screen::kVertical, Blanks(kInterior), screen::kVertical),
      FrameRow(p, screen::kVertical, " Sex: " + Blanks(8) + " M/F" + Blanks(12), screen::kVertical),
      FrameRow(p, screen::kLeftJunction, single_rule, screen::kRightJunction),
      FrameRow(p, screen::kVertical, "  <F1> OK       <ESC> Cancel  ", screen::kVertical),
      FrameRow(p, screen::kBottomLeft, double_rule, screen::kBottomRight),
  };
  screen::ReverseVideo(p);
  int row = 5;
  for (const auto& r : rows) screen::WriteAt(p, row++, kLeft, r);

  // The entry areas are in the normal colours.
  screen::NormalVideo(p);
  screen::WriteAt(p, kNameRow, 33, Blanks(22));
  screen::WriteAt(p, kYearRow, 42, Blanks(6));
  screen::WriteAt(p, kHeightRow, 35, Blanks(6));
  screen::WriteAt(p, kWeightRow, 35, Blanks(6));
  screen::WriteAt(p, kSexRow, 32, Blanks(8));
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

const char* SexWord(int sex) {
  if (sex == static_cast<int>(Sex::Male)) return "Male";
  if (sex == static_cast<int>(Sex::Female)) return "Female";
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

Fields ShowValues(Program& p) {
  const auto& s = p.SubjectProfile;
  const bool metric = p.CurrentUnits == UnitSystem::Metric;
  Fields f{s.Name, Digits(s.BirthYear), Digits(metric ? s.HeightCm : s.HeightInches),
           Digits(metric ? s.WeightKg : s.WeightPounds), s.Sex};
  screen::WriteAt(p, kNameRow, kNameColumn, f.name);
  screen::WriteAt(p, kYearRow, kYearColumn, f.year);
  screen::WriteAt(p, kHeightRow, kMeasureColumn, f.height);
  screen::WriteAt(p, kWeightRow, kMeasureColumn, f.weight);
  screen::WriteAt(p, kSexRow, kSexColumn, SexWord(f.sex));
  return f;
}

// Runs EditLine at (row, column) on `text`; returns false when the form
// is to be left (F1 or ESC).
bool EditField(Program& p, int row, int column, std::string& text, int longest,
               bool digits_only) {
  p.console.Locate(row, column);
  std::string edited = EditLine(p, text, longest, digits_only);
  if (edited == kEscText) return false;
  text = std::move(edited);
  return !p.OkPressed;
}

// The sex field: M or F chooses, Enter or Tab keeps the choice; each goes
// back to the name field. Returns false when the form is to be left.
bool ChooseSex(Program& p, int& sex) {
  const int glyph_column = sex == static_cast<int>(Sex::Male)     ? 37
                           : sex == static_cast<int>(Sex::Female) ? 39
                                                                  : kSexColumn;
  screen::WriteAt(p, kSexRow, glyph_column, std::string(1, kCursorGlyph));
  for (;;) {
    const terminal::Key key = terminal::UpperKey(p.keyboard.ReadKey());
    if (p.OkPressed || terminal::IsEsc(key)) return false;
    const int code = terminal::FirstCode(key);
    if (terminal::IsExtended(key)) continue;
    if (code == terminal::code::Enter || code == terminal::code::Tab) {
      screen::WriteAt(p, kSexRow, glyph_column, " ");
      return true;
    }
    if (key == "M" || key == "F") {
      screen::WriteAt(p, kSexRow, kSexColumn, key == "M" ? "Male   " : "Female ");
      sex = static_cast<int>(key == "M" ? Sex::Male : Sex::Female);
      return true;
    }
  }
}

// F1 sets OkPressed while the form waits for keys, and stops doing so
// however the form is left.
class F1Accepts {
 public:
  explicit F1Accepts(Program& p) : p_(p) {
    p_.keyboard.AttachF1([&p] { p.OkPressed = true; });
    p_.keyboard.EnableF1();
  }
  ~F1Accepts() { p_.keyboard.DisableF1(); }
  F1Accepts(const F1Accepts&) = delete;
  F1Accepts& operator=(const F1Accepts&) = delete;

 private:
  Program& p_;
};

// Walks name, year, height, weight and sex round and round until F1 or
// ESC leaves the form.
void WalkFields(Program& p, Fields& f) {
  for (;;) {
    if (!EditField(p, kNameRow, kNameColumn, f.name, kNameLongest, false)) return;
    if (!EditField(p, kYearRow, kYearColumn, f.year, kYearLongest, true)) return;
    if (!EditField(p, kHeightRow, kMeasureColumn, f.height, kMeasureLongest, true)) return;
    if (!EditField(p, kWeightRow, kMeasureColumn, f.weight, kMeasureLongest, true)) return;
    if (!ChooseSex(p, f.sex)) return;
  }
}

void WriteRecord(Program& p, const Fields& f) {
  auto& s = p.SubjectProfile;
  s.Name = f.name;
  s.BirthYear = Number(f.year);
  const int height = Number(f.height);
  const int weight = Number(f.weight);
  s.Sex = f.sex;
  s.Age = ComputeAge(p);
  if (p.CurrentUnits == UnitSystem::Metric) {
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

void ProfileForm(Program& p, std::string_view title) {
  screen::SaveRegion(p, 27, 5, 28, 11);
  p.OkPressed = false;
  if (p.CurrentUnits == UnitSystem::Metric) PrefillMetric(p.SubjectProfile);
  ClearWorkArea(p);
  DrawBox(p, title);
  Fields fields = ShowValues(p);

  {
    F1Accepts accept(p);
    WalkFields(p, fields);
  }

  if (p.OkPressed) WriteRecord(p, fields);
  ClearWorkArea(p);
  screen::RestoreRegion(p);
}

}  // namespace vx::profile
