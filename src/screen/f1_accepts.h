// The forms' accept key: while an F1Accepts lives, F1 (read as an event by
// the keyboard) sets OkPressed. However the scope is left, a key read that
// throws included, F1 goes back to being an ordinary key.
#pragma once

#include "screen/screen.h"

namespace vx::screen {

class F1Accepts {
 public:
  explicit F1Accepts(Screen& s);
  ~F1Accepts();
  F1Accepts(const F1Accepts&) = delete;
  F1Accepts& operator=(const F1Accepts&) = delete;

 private:
  Screen& s_;
};

}  // namespace vx::screen
