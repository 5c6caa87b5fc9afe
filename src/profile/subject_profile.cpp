#include "profile/subject_profile.h"

#include "os/system.h"
#include "terminal/console.h"

namespace vx::profile {

namespace {
// The subject line fills row 2 from column 2 to column 79.
constexpr int kSubjectLineWidth = 78;
}  // namespace

void ClearProfile(screen::Screen& s, ProfileState& ps) {
  ps.ProfileInMemory = false;
  auto& subject = ps.SubjectProfile;
  subject.Name.clear();
  subject.BirthYear = subject.Age = subject.HeightInches = subject.HeightCm = 0;
  subject.WeightPounds = subject.WeightKg = 0;
  subject.Sex = Sex::NotChosen;
  s.console.Locate(2, 2);
  s.console.Write(std::string(kSubjectLineWidth, ' '));
}

int ComputeAge(os::System& system, const SubjectProfile& subject) {
  return system.Year() - subject.BirthYear;
}

void DrawSubjectLine(screen::Screen& s, const ProfileState& ps) {
  std::string line(kSubjectLineWidth, static_cast<char>(205));
  std::string label = " SUBJECT: ";
  for (char c : ps.SubjectProfile.Name) {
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
  s.console.Locate(2, 2);
  s.console.Write(line);
}

void RestoreSubjectLine(screen::Screen& s, const ProfileState& ps) {
  if (ps.ProfileInMemory) DrawSubjectLine(s, ps);
}

void ClearWorkArea(screen::Screen& s, const ProfileState& ps) {
  s.console.SetWindow(ps.ProfileInMemory ? 3 : 2, 24);
  s.console.ClearWindow();
  s.console.ResetWindow();
}

}  // namespace vx::profile
