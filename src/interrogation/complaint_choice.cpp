#include "interrogation/complaint_choice.h"

#include <string>

#include "screen/box_builder.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::interrogation {

using knowledge::KnowledgeBase;

namespace {

using screen::Chr;
using screen::WriteAt;

// The list's frame: columns 15-64, rows 3-21; its inner window's interior
// is columns 17-62, rows 7-18.
constexpr int kLeft = 15;
constexpr int kWidth = 50;
constexpr int kListColumn = 17;
constexpr int kFirstListRow = 7;
constexpr int kLastListRow = 18;
constexpr int kLastIndex = 10;

// The frame, with a thin-framed window for the list whose inside is in
// the normal colours.
void DrawFrame(screen::Screen& s) {
  const std::string thin_v = Chr(179);
  const std::string thin_rule = screen::Repeat(Chr(196), kWidth - 4);
  const std::string window_inside(kWidth - 4, ' ');
  const std::string window_row = thin_v + window_inside + thin_v;

  screen::ReverseVideo(s);
  screen::BoxBuilder box(s, 3, kLeft, kWidth - 2);
  box.Top().Title("CHOOSE MAJOR COMPLAINT").Rule().Row(Chr(218) + thin_rule + Chr(191));
  for (int row = kFirstListRow; row <= kLastListRow; ++row) {
    box.Row(window_row);
  }
  box.Row(Chr(192) + thin_rule + Chr(217))
      .Row("      <F1> Ok                   <ESC> Cancel    ")
      .BottomCentred(Chr(16) + " " + Chr(24) + Chr(25) + " to select " + Chr(17));
  screen::NormalVideo(s);
  for (int row = kFirstListRow; row <= kLastListRow; ++row) {
    WriteAt(s, row, kListColumn, window_inside);
  }
}

// The pointer (a right-pointing triangle) or the blank in its place,
// before the name on the complaint's row.
void DrawPointer(screen::Screen& s, int selection, bool shown) {
  WriteAt(s, kFirstListRow + selection, kListColumn, shown ? Chr(16) : " ");
}

enum class Action { None, Up, Down, Accept, Cancel };

// What a key means to the list: the arrows move the pointer; Enter, F1
// and O accept; ESC and C cancel; every other key means nothing.
Action Meaning(terminal::Key key) {
  if (key == terminal::kAcceptKey) return Action::Accept;
  if (key.extended()) {
    switch (key.scan()) {
      case terminal::scan::Up: return Action::Up;
      case terminal::scan::Down: return Action::Down;
      default: return Action::None;
    }
  }
  if (key == terminal::kEnterKey) return Action::Accept;
  if (key == terminal::kEscKey) return Action::Cancel;
  switch (key.Upper().code()) {
    case 'O': return Action::Accept;
    case 'C': return Action::Cancel;
    default: return Action::None;
  }
}

}  // namespace

std::optional<int> ChooseComplaint(screen::Screen& s, const KnowledgeBase& kb) {
  screen::ClearRows3to24(s);
  DrawFrame(s);
  for (int n = 0; n <= kLastIndex; ++n) {
    WriteAt(s, kFirstListRow + n, kListColumn, " " + kb.ComplaintNames[n] + " ");
  }
  int selection = 0;
  DrawPointer(s, selection, true);

  std::optional<int> result;
  for (bool done = false; !done;) {
    switch (Meaning(s.keyboard.ReadKey())) {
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
      case Action::Cancel: done = true; break;
      case Action::None: break;
    }
  }
  screen::ClearRows3to24(s);
  return result;
}

}  // namespace vx::interrogation
