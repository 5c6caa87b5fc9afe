#include "profile/menus_under_dialog.h"

#include "profile/subject_profile.h"
#include "screen/boxes.h"

namespace vx::profile {

MenusUnderDialog::MenusUnderDialog(screen::Screen& s, const ProfileState& ps) : s_(s), ps_(ps) {
  screen::SaveRegion(s_, 27, 5, 28, 11);
}

void MenusUnderDialog::PutBack() {
  screen::RestoreRegion(s_);
  RestoreSubjectLine(s_, ps_);
}

}  // namespace vx::profile
