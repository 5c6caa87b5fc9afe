// The one subject profile held in memory, and the small operations that
// several screens share: clearing it, the subject's age, the subject line
// on row 2 and the clearing of the work area below it.
#pragma once

#include "profile/profile_state.h"
#include "screen/screen.h"

namespace vx::os {
class System;
}

namespace vx::profile {

// Resets the record and ProfileInMemory and erases the subject line.
void ClearProfile(screen::Screen& s, ProfileState& ps);
// The system date's year minus BirthYear.
int ComputeAge(os::System& system, const SubjectProfile& subject);
// Writes the subject line (" SUBJECT: NAME ") centred in a double rule on
// row 2, columns 2-79, in the normal colours.
void DrawSubjectLine(screen::Screen& s, const ProfileState& ps);
// Draws the subject line again when a profile is in memory: for the
// operations that put back what their boxes covered.
void RestoreSubjectLine(screen::Screen& s, const ProfileState& ps);
// Clears rows 3-24 when a profile is in memory, else rows 2-24.
void ClearWorkArea(screen::Screen& s, const ProfileState& ps);

}  // namespace vx::profile
