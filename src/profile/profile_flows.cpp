#include "profile/profile_flows.h"

#include "profile/profile_form.h"
#include "profile/subject_profile.h"
#include "screen/boxes.h"

namespace vx::profile {

namespace {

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
    if (ProfileForm(s, ps, system, title) == screen::Outcome::Cancelled) {
      screen::TimedNotice(s, "Operation cancelled.");
      return false;
    }
    if (ValidateProfile(ps)) return true;
    ReportInputError(s);
  }
}

}  // namespace

void NewProfile(screen::Screen& s, ProfileState& ps, os::System& system) {
  if (ps.ProfileInMemory) {
    if (screen::ConfirmBox3(s, "NEW PROFILE", "There is a profile in memory.", "Close it?") ==
        screen::Outcome::Cancelled) {
      screen::TimedNotice(s, "Not done.");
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
  if (screen::ConfirmBox(s, "CLOSE PROFILE", "Are you sure?") == screen::Outcome::Accepted) {
    CloseCurrentProfile(s, ps);
  } else {
    screen::TimedNotice(s, "Not done.");
  }
}

bool ValidateProfile(const ProfileState& ps) {
  const auto& s = ps.SubjectProfile;
  return s.Age >= 0 && s.HeightInches > 0 && s.WeightPounds > 0 && s.Sex != Sex::NotChosen;
}

}  // namespace vx::profile
