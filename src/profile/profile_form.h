// The profile form: the one screen on which the subject's name, year of
// birth, height, weight and sex are typed.
#pragma once

#include <string_view>

#include "profile/profile_state.h"
#include "screen/outcome.h"
#include "screen/screen.h"

namespace vx::os {
class System;
}

namespace vx::profile {

// Shows the record's values in a box titled `title` and lets the operator
// walk the fields in a cycle. F1 accepts: the typed values are written
// into the record, the other unit pair derived from the one typed. ESC
// cancels: the record keeps what it held. The form checks nothing; its
// callers do.
screen::Outcome ProfileForm(screen::Screen& s, ProfileState& ps, os::System& system,
                            std::string_view title);

}  // namespace vx::profile
