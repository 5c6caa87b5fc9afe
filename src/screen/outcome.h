// How a form, list or OK/Cancel box ended: accepted (F1, OK, or the key
// the dialog takes as its accept) or cancelled (ESC, Cancel). A dialog
// that yields a value on acceptance returns it as a std::optional.
#pragma once

namespace vx::screen {

enum class Outcome { Accepted, Cancelled };

}  // namespace vx::screen
