#include "profile/profile_flows.h"

#include "profile/profile_form.h"
#include "profile/subject_profile.h"
#include "screen/boxes.h"
#include "terminal/keyboard.h"

namespace vx::profile {

namespace {

// A notice that stands for a pause: shown for two seconds, or until a key
// is pressed (the key stays to be read).
void Notice(screen::Screen& s, std::string_view text) {
  screen::TransientBox(s, text);
  s.keyboard.Pause(2);
  screen::CloseTransientBox(s);
}

void CloseCurrentProfile(screen::Screen& s, ProfileState& ps) {
  screen::TransientBox(s, "Closing...");
  ClearProfile(s, ps);
  screen::CloseTransientBox(s);
}

void ReportInputError(screen::Screen& s) {
  screen::MessageBox3(s, "ERROR IN INPUT", "Missing or invalid data", "in one or more fields");
}

// Runs the form titled `title` until it is cancelled or its values pass
// the check. Values that fail stay in the record, so the form opens again
// on them. Returns false when the form was cancelled.
bool FillForm(screen::Screen& s, ProfileState& ps, os::System& system, std::string_view title) {
  for (;;) {
    ProfileForm(s, ps, system, title);
    if (!s.kit.OkPressed) {
      Notice(s, "Operation cancelled.");
      return false;
    }
    if (ValidateProfile(ps)) return true;
    ReportInputError(s);
  }
}

}  // namespace

void NewProfile(screen::Screen& s, ProfileState& ps, os::System& system) {
  if (ps.ProfileInMemory) {
    if (!screen::ConfirmBox3(s, "NEW PROFILE", "There is a profile in memory.", "Close it?")) {
      Notice(s, "Not done.");
      return;
    }
    CloseCurrentProfile(s, ps);
  }
  if (!FillForm(s, ps, system, "NEW PROFILE")) return;
  ps.ProfileInMemory = true;
  DrawSubjectLine(s, ps);
}

void EditProfile(screen::Screen& s, ProfileState& ps, os::System& system) {
  if (!ps.ProfileInMemory) {
    screen::MessageBox(s, "EDIT PROFILE", "No profile in memory.");
    return;
  }
  if (!FillForm(s, ps, system, "EDIT PROFILE")) return;
  ps.ProfileInMemory = true;
  DrawSubjectLine(s, ps);  // the name may have changed
}

void CloseProfile(screen::Screen& s, ProfileState& ps) {
  if (!ps.ProfileInMemory) {
    screen::MessageBox(s, "CLOSE PROFILE", "No profile in memory.");
    return;
  }
  if (screen::ConfirmBox(s, "CLOSE PROFILE", "Are you sure?")) {
    CloseCurrentProfile(s, ps);
  } else {
    Notice(s, "Not done.");
  }
}

bool ValidateProfile(const ProfileState& ps) {
  const auto& s = ps.SubjectProfile;
  return s.Age >= 0 && s.HeightInches > 0 && s.WeightPounds > 0 &&
         s.Sex != Sex::NotChosen;
}

}  // namespace vx::profile
