#include "screen/menu_box.h"

#include <cctype>

#include "screen/box_builder.h"
#include "screen/screen.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::screen {

namespace {

constexpr int kLineWidth = 28;

// The menu box line at the kit's drawing position: 26 columns inside the
// frame. Labels in the top and bottom edges start one column in.
BoxBuilder MenuLine(Screen& s) {
  return BoxBuilder(s, s.kit.MenuRow, s.kit.MenuColumn, kLineWidth - 2);
}

// The value of the number a key begins with: its digit, or 0 for any
// other key.
int KeyNumericValue(terminal::Key key) {
  if (!std::isdigit(key.code())) return 0;
  return key.code() - '0';
}

}  // namespace

void FillBoxChars(Screen& s) {
  auto& b = s.kit.BoxChars;
  b[kTopLeft] = Chr(201);
  b[kTopRight] = Chr(187);
  b[kBottomLeft] = Chr(200);
  b[kBottomRight] = Chr(188);
  b[kHorizontal] = Chr(205);
  b[kVertical] = Chr(186);
  b[kLeftJunction] = Chr(199);
  b[kRightJunction] = Chr(182);
  b[kSingleHorizontal] = Chr(196);
}

void ReverseVideo(Screen& s) { s.console.SetColours(0, 7, 0); }
void NormalVideo(Screen& s) { s.console.SetColours(7, 0, 0); }

void WriteAt(Screen& s, int row, int column, std::string_view text) {
  s.console.Locate(row, column);
  s.console.Write(text);
}

std::string Chr(int code) { return std::string(1, static_cast<char>(code)); }

std::string Repeat(const std::string& s, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += s;
  return out;
}

void DrawBoxTitle(Screen& s, std::string_view title) {
  MenuLine(s).Top(title, 1);
  ++s.kit.MenuRow;
}

void DrawBoxItem(Screen& s, std::string_view label) {
  MenuLine(s).Row(label);
  ++s.kit.MenuRow;
}

void DrawBoxBlank(Screen& s) { DrawBoxItem(s, ""); }

void DrawBoxFooter(Screen& s, std::string_view hint) {
  MenuLine(s).Bottom(hint, 1);
  NormalVideo(s);
}

int MenuChoice(Screen& s, int n) {
  for (;;) {
    const terminal::Key key = s.keyboard.ReadKey();
    if (key == terminal::kEscKey) return -1;
    const int value = KeyNumericValue(key);
    if (value >= 1 && value <= n) return value;
  }
}

void SaveMenuBox(Screen& s, int slot) {
  for (int r = 5 + slot; r <= 16 + slot; ++r) {
    for (int c = 27 + slot; c <= 55 + slot; ++c) {
      s.kit.MenuBoxSaveChars[slot][c - (27 + slot)][r - (5 + slot)] = s.console.CharAt(r, c);
      s.kit.MenuBoxSaveAttrs[slot][c - (27 + slot)][r - (5 + slot)] = s.console.AttrAt(r, c);
    }
  }
}

void RestoreMenuBox(Screen& s, int slot) {
  for (int r = 5 + slot; r <= 16 + slot; ++r) {
    for (int c = 27 + slot; c <= 55 + slot; ++c) {
      const int attr = s.kit.MenuBoxSaveAttrs[slot][c - (27 + slot)][r - (5 + slot)];
      s.console.SetColours(attr & 15, attr / 16, 0);
      WriteAt(s, r, c, Chr(s.kit.MenuBoxSaveChars[slot][c - (27 + slot)][r - (5 + slot)]));
    }
  }
  NormalVideo(s);
}

void WaitKey(Screen& s) { s.keyboard.ReadKey(); }

void ClearRows3to24(Screen& s) {
  s.console.SetWindow(3, 24);
  s.console.ClearWindow();
  s.console.ResetWindow();
}

}  // namespace vx::screen
