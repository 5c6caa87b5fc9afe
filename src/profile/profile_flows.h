// New, Edit and Close Profile: the PROJECT menu's entries 1-3.
#pragma once

namespace vx {
struct Program;
}

namespace vx::profile {

void NewProfile(Program& p);
void EditProfile(Program& p);
void CloseProfile(Program& p);

}  // namespace vx::profile
