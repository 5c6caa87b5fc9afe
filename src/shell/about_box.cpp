#include "shell/about_box.h"

#include <algorithm>
#include <string_view>

#include "os/system.h"
#include "profile/subject_profile.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "shell/main_menu_ops.h"
#include "shell/program.h"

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
  const std::string digits = std::to_string(std::clamp<std::int64_t>(bytes, 0, kLargestMemoryFigure));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return std::string(10 - grouped.size(), ' ') + grouped;
}

void ShowAboutBox(Program& p) {
  using namespace screen;
  SaveRegion(p.screen, 27, 5, 28, 11);
  profile::ClearWorkArea(p.screen, p.profile);

  const auto& b = p.kit.BoxChars;
  const auto line = [&](int row, const std::string& text) { WriteAt(p.screen, row, kLeft, text); };
  const auto framed = [&](int row, std::string inner) {
    inner.resize(kInterior, ' ');
    line(row, b[kVertical] + inner + b[kVertical]);
  };
  ReverseVideo(p.screen);
  line(5, b[kTopLeft] + Repeat(b[kHorizontal], kInterior) + b[kTopRight]);
  framed(6, "                ABOUT");
  line(7, b[kLeftJunction] + Repeat(b[kSingleHorizontal], kInterior) + b[kRightJunction]);
  framed(8, " Program:  Velthorix");
  framed(9, " Version:  1.00D (DOS)");
  framed(10, "");
  framed(11, "");
  // Each figure is measured as its line is written.
  framed(12, MemoryLine(0, p.system.FreeHeapBytes()));
  framed(13, MemoryLine(1, p.system.LargestFreeBlockBytes()));
  framed(14, MemoryLine(2, p.system.UnusedStackBytes()));
  framed(15, "");
  line(16, b[kBottomLeft] + Repeat(b[kHorizontal], 11) + "\x10Press any key\x11" +
               Repeat(b[kHorizontal], 12) + b[kBottomRight]);
  NormalVideo(p.screen);

  WaitKey(p.screen);
  profile::ClearWorkArea(p.screen, p.profile);
  RestoreRegion(p.screen);
  profile::RestoreSubjectLine(p.screen, p.profile);
}

}  // namespace vx::shell
