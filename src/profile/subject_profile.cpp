#include "profile/subject_profile.h"

#include "program.h"

namespace vx::profile {

void ClearProfile(Program& p) {
  p.ProfileInMemory = false;
  auto& s = p.SubjectProfile;
  s.Name.clear();
  s.BirthYear = s.Age = s.HeightInches = s.HeightCm = 0;
  s.WeightPounds = s.WeightKg = s.Sex = 0;
  p.console.Locate(2, 2);
  p.console.Write(std::string(78, ' '));
}

int ComputeAge(Program& p) { return p.system.Year() - p.SubjectProfile.BirthYear; }

void DrawSubjectLine(Program& p) {
  std::string line(78, static_cast<char>(205));
  std::string label = " SUBJECT: ";
  for (char c : p.SubjectProfile.Name) {
    label += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  }
  label += ' ';
  const std::size_t start = 39 - label.size() / 2;  // 1-based position
  for (std::size_t i = 0; i < label.size() && start - 1 + i < line.size(); ++i) {
    line[start - 1 + i] = label[i];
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
