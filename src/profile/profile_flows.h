// New, Edit and Close Profile: the PROJECT menu's entries 1-3.
#pragma once

namespace vx {
struct Program;
}

namespace vx::profile {

void NewProfile(Program& p);
void EditProfile(Program& p);
void CloseProfile(Program& p);

// Whether the record may be kept: a year of birth not after this year,
// a height and a weight above 0 and a sex chosen. Only the English pair
// is tested; the metric pair follows from it or was its source.
bool ValidateProfile(const Program& p);

}  // namespace vx::profile
