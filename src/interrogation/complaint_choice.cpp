#include "interrogation/complaint_choice.h"

#include <string>

#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::interrogation {

namespace {

using screen::Chr;
using screen::WriteAt;

// The list's frame: columns 15-64, rows 3-21; its inner window's interior
// is columns 17-62, rows 7-18.
constexpr int kLeft = 15;
constexpr int kWidth = 50;
constexpr int kListColumn = 17;
constexpr int kFirstListRow = 7;
constexpr int kLastIndex = 10;

void DrawFrame(screen::Screen& s) {
  const auto& b = s.kit.BoxChars;
  using screen::Repeat;
  const std::string v = b[screen::kVertical];
  const std::string thin_v = Chr(179);
  const std::string thin_h = Chr(196);
  const int inner = kWidth - 2;  // 48

  screen::ReverseVideo(s);
  WriteAt(s, 3, kLeft, b[screen::kTopLeft] + Repeat(b[screen::kHorizontal], inner) +
                           b[screen::kTopRight]);
  WriteAt(s, 4, kLeft, v + std::string(13, ' ') + "CHOOSE MAJOR COMPLAINT" +
                           std::string(13, ' ') + v);
  WriteAt(s, 5, kLeft, b[screen::kLeftJunction] + Repeat(b[screen::kSingleHorizontal], inner) +
                           b[screen::kRightJunction]);
  WriteAt(s, 6, kLeft, v + Chr(218) + Repeat(thin_h, inner - 2) + Chr(191) + v);
  for (int row = kFirstListRow; row <= 18; ++row) {
    WriteAt(s, row, kLeft, v + thin_v);
    screen::NormalVideo(s);
    s.console.Write(std::string(inner - 2, ' '));
    screen::ReverseVideo(s);
    s.console.Write(thin_v + v);
  }
  WriteAt(s, 19, kLeft, v + Chr(192) + Repeat(thin_h, inner - 2) + Chr(217) + v);
  WriteAt(s, 20, kLeft, v + "      <F1> Ok                   <ESC> Cancel    " + v);
  WriteAt(s, 21, kLeft, b[screen::kBottomLeft] + Repeat(b[screen::kHorizontal], 16) +
                            Chr(16) + " " + Chr(24) + Chr(25) + " to select " + Chr(17) +
                            Repeat(b[screen::kHorizontal], 16) + b[screen::kBottomRight]);
}

// The pointer (a right-pointing triangle) or the blank in its place,
// before the name on the complaint's row.
void DrawPointer(screen::Screen& s, int selection, bool shown) {
  WriteAt(s, kFirstListRow + selection, kListColumn, shown ? Chr(16) : " ");
}

enum class Action { None, Up, Down, Accept, Cancel };

// What a key means to the list: the arrows move the pointer; Enter, F1
// and O accept; ESC and C cancel; every other key means nothing.
Action Meaning(const screen::Screen& s, const terminal::Key& key) {
  if (s.kit.OkPressed) return Action::Accept;
  if (terminal::IsExtended(key)) {
    switch (terminal::ScanCode(key)) {
      case terminal::scan::Up: return Action::Up;
      case terminal::scan::Down: return Action::Down;
      default: return Action::None;
    }
  }
  if (key.size() != 1) return Action::None;
  if (key[0] == terminal::code::Enter) return Action::Accept;
  if (key[0] == terminal::code::Esc) return Action::Cancel;
  switch (terminal::UpperKey(key)[0]) {
    case 'O': return Action::Accept;
    case 'C': return Action::Cancel;
    default: return Action::None;
  }
}

}  // namespace

int ChooseComplaint(screen::Screen& s, const KnowledgeBase& kb) {
  screen::SaveRegion(s, 27, 5, 28, 11);
  s.kit.OkPressed = false;
  screen::ClearRows3to24(s);
  DrawFrame(s);
  screen::NormalVideo(s);
  s.keyboard.AttachF1([&s] { s.kit.OkPressed = true; });
  s.keyboard.EnableF1();
  for (int n = 0; n <= kLastIndex; ++n) {
    WriteAt(s, kFirstListRow + n, kListColumn, " " + kb.ComplaintNames[n] + " ");
  }
  int selection = 0;
  DrawPointer(s, selection, true);

  int result = -1;
  for (bool done = false; !done;) {
    switch (Meaning(s, s.keyboard.ReadKey())) {
      case Action::Up:
        if (selection > 0) {
          DrawPointer(s, selection, false);
          DrawPointer(s, --selection, true);
        }
        break;
      case Action::Down:
        if (selection < kLastIndex) {
          DrawPointer(s, selection, false);
          DrawPointer(s, ++selection, true);
        }
        break;
      case Action::Accept:
        result = selection;
        done = true;
        break;
      case Action::Cancel:
        done = true;
        break;
      case Action::None:
        break;
    }
  }
  screen::ClearRows3to24(s);
  s.keyboard.DisableF1();
  return result;
}

}  // namespace vx::interrogation
