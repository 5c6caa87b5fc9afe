// New, Edit and Close Profile: the PROJECT menu's entries 1-3.
#pragma once

#include "profile/profile_state.h"
#include "screen/screen.h"

namespace vx::os {
class System;
}

namespace vx::profile {

void NewProfile(screen::Screen& s, ProfileState& ps, os::System& system);
void EditProfile(screen::Screen& s, ProfileState& ps, os::System& system);
void CloseProfile(screen::Screen& s, ProfileState& ps);

// Whether the record may be kept: a year of birth not after this year,
// a height and a weight above 0 and a sex chosen. Only the English pair
// is tested; the metric pair follows from it or was its source.
bool ValidateProfile(const ProfileState& ps);

}  // namespace vx::profile
