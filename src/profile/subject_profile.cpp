#include "profile/subject_profile.h"

#include "program.h"

namespace vx::profile {

namespace {
// The subject line fills row 2 from column 2 to column 79.
constexpr int kSubjectLineWidth = 78;
}  // namespace

void ClearProfile(Program& p) {
  p.ProfileInMemory = false;
  auto& s = p.SubjectProfile;
  s.Name.clear();
  s.BirthYear = s.Age = s.HeightInches = s.HeightCm = 0;
  s.WeightPounds = s.WeightKg = s.Sex = 0;
  p.console.Locate(2, 2);
  p.console.Write(std::string(kSubjectLineWidth, ' '));
}

int ComputeAge(Program& p) { return p.system.Year() - p.SubjectProfile.BirthYear; }

void DrawSubjectLine(Program& p) {
  std::string line(kSubjectLineWidth, static_cast<char>(205));
  std::string label = " SUBJECT: ";
  for (char c : p.SubjectProfile.Name) {
    label += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  label += ' ';
  // The label is centred on position 39 of the line (counted from 1); a
  // name of at most 19 characters always fits, and anything that would
  // fall outside the line is dropped rather than written past it.
  const int start = 39 - static_cast<int>(label.size()) / 2;
  for (int i = 0; i < static_cast<int>(label.size()); ++i) {
    const int at = start - 1 + i;
    if (at >= 0 && at < kSubjectLineWidth) line[at] = label[i];
  }
  p.console.Locate(2, 2);
  p.console.Write(line);
}

void ClearWorkArea(Program& p) {
  p.console.SetWindow(p.ProfileInMemory ? 3 : 2, 24);
  p.console.ClearWindow();
  p.console.ResetWindow();
}

}  // namespace vx::profile
