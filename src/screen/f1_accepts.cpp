#include "screen/f1_accepts.h"

#include "terminal/keyboard.h"

namespace vx::screen {

F1Accepts::F1Accepts(Screen& s) : s_(s) {
  ScreenKit& kit = s.kit;
  s_.keyboard.AttachF1([&kit] { kit.OkPressed = true; });
  s_.keyboard.EnableF1();
}

F1Accepts::~F1Accepts() {
  s_.keyboard.DisableF1();
  // The handler refers to this screen's kit; it goes with the scope.
  s_.keyboard.AttachF1(nullptr);
}

}  // namespace vx::screen
