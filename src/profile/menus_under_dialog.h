// The frame around a full-screen dialog (the profile form, About, the DOS
// shell, the help viewer, the complaint list and checklists): such a
// dialog covers the menu boxes, which come back once it is done.
#pragma once

#include "profile/profile_state.h"
#include "screen/screen.h"

namespace vx::profile {

class MenusUnderDialog {
 public:
  // Saves the menu rectangle (columns 27-55, rows 5-16) before the dialog
  // draws over it.
  [[nodiscard]] MenusUnderDialog(screen::Screen& s, const ProfileState& ps);
  // Puts the rectangle back and redraws the subject line when a profile is
  // in memory. Not done on the way out of a dialog that throws: the error
  // trap draws a screen of its own.
  void PutBack();

 private:
  screen::Screen& s_;
  const ProfileState& ps_;
};

}  // namespace vx::profile
