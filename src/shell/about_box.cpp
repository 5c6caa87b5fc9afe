#include "shell/about_box.h"

#include <algorithm>
#include <string_view>

#include "os/system.h"
#include "profile/menus_under_dialog.h"
#include "profile/subject_profile.h"
#include "screen/box_builder.h"
#include "screen/menu_box.h"
#include "shell/main_menu_ops.h"
#include "shell/program.h"
#include "velthorix_version.h"

namespace vx::shell {

namespace {

constexpr int kLeft = 21;
constexpr int kInterior = 38;

// " Memory free (n): ", the figure, " bytes    ": 38 characters.
std::string MemoryLine(int n, std::int64_t bytes) {
  return " Memory free (" + std::to_string(n) + "): " + FormatMemoryFigure(bytes) + " bytes    ";
}

}  // namespace

std::string FormatMemoryFigure(std::int64_t bytes) {
  const std::string digits =
      std::to_string(std::clamp<std::int64_t>(bytes, 0, kLargestMemoryFigure));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return std::string(10 - grouped.size(), ' ') + grouped;
}

void ShowAboutBox(Program& p) {
  using namespace screen;
  profile::MenusUnderDialog menus(p.screen, p.profile);
  profile::ClearWorkArea(p.screen, p.profile);

  ReverseVideo(p.screen);
  BoxBuilder box(p.screen, 5, kLeft, kInterior);
  box.Top().Title("ABOUT").Rule();
  box.Row(" Program:  Velthorix").Row(" Version:  " VX_VERSION " (DOS)").Row().Row();
  // Each figure is measured as its line is written.
  box.Row(MemoryLine(0, p.system.FreeHeapBytes()));
  box.Row(MemoryLine(1, p.system.LargestFreeBlockBytes()));
  box.Row(MemoryLine(2, p.system.UnusedStackBytes()));
  box.Row().BottomCentred("\x10Press any key\x11");
  NormalVideo(p.screen);

  WaitKey(p.screen);
  profile::ClearWorkArea(p.screen, p.profile);
  menus.PutBack();
}

}  // namespace vx::shell
