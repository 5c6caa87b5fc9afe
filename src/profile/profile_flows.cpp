#include "profile/profile_flows.h"

#include "profile/profile_form.h"
#include "profile/subject_profile.h"
#include "program.h"
#include "screen/boxes.h"

namespace vx::profile {

namespace {

// A notice that stands for a pause: shown for two seconds, or until a key
// is pressed (the key stays to be read).
void Notice(Program& p, std::string_view text) {
  screen::TransientBox(p, text);
  p.keyboard.Pause(2);
  screen::CloseTransientBox(p);
}

void CloseCurrentProfile(Program& p) {
  screen::TransientBox(p, "Closing...");
  ClearProfile(p);
  screen::CloseTransientBox(p);
}

void ReportInputError(Program& p) {
  screen::MessageBox3(p, "ERROR IN INPUT", "Missing or invalid data", "in one or more fields");
}

// Runs the form titled `title` until it is cancelled or its values pass
// the check. Values that fail stay in the record, so the form opens again
// on them. Returns false when the form was cancelled.
bool FillForm(Program& p, std::string_view title) {
  for (;;) {
    ProfileForm(p, title);
    if (!p.OkPressed) {
      Notice(p, "Operation cancelled.");
      return false;
    }
    if (ValidateProfile(p)) return true;
    ReportInputError(p);
  }
}

}  // namespace

void NewProfile(Program& p) {
  if (p.ProfileInMemory) {
    screen::ConfirmBox3(p, "NEW PROFILE", "There is a profile in memory.", "Close it?");
    if (!p.kit.ConfirmResult) {
      Notice(p, "Not done.");
      return;
    }
    CloseCurrentProfile(p);
  }
  if (!FillForm(p, "NEW PROFILE")) return;
  p.ProfileInMemory = true;
  DrawSubjectLine(p);
}

void EditProfile(Program& p) {
  if (!p.ProfileInMemory) {
    screen::MessageBox(p, "EDIT PROFILE", "No profile in memory.");
    return;
  }
  if (!FillForm(p, "EDIT PROFILE")) return;
  p.ProfileInMemory = true;
  DrawSubjectLine(p);  // the name may have changed
}

void CloseProfile(Program& p) {
  if (!p.ProfileInMemory) {
    screen::MessageBox(p, "CLOSE PROFILE", "No profile in memory.");
    return;
  }
  screen::ConfirmBox(p, "CLOSE PROFILE", "Are you sure?");
  if (p.kit.ConfirmResult) {
    CloseCurrentProfile(p);
  } else {
    Notice(p, "Not done.");
  }
}

bool ValidateProfile(const Program& p) {
  const auto& s = p.SubjectProfile;
  return s.Age >= 0 && s.HeightInches > 0 && s.WeightPounds > 0 && s.Sex >= 1;
}

}  // namespace vx::profile
