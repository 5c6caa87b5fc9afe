// The PROJECT menu's entry 4: from the profile and the chosen complaint
// through the yes/no questions to a possible diagnosis.
#pragma once

namespace vx {
struct Program;
}

namespace vx::interrogation {

void Interrogate(Program& p);

}  // namespace vx::interrogation
