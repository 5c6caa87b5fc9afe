#include "screen/menu_box.h"

#include <cctype>

#include "program.h"
#include "terminal/keys.h"

namespace vx::screen {

namespace {

constexpr int kLineWidth = 28;

// The frame line "left + h + text", filled with h up to 27 characters, then
// the right corner.
void DrawFramedLine(Program& p, const std::string& left, std::string_view text,
                    const std::string& fill, const std::string& right) {
  std::string s = left + fill + std::string(text);
  for (int i = static_cast<int>(s.size()); i < kLineWidth - 1; ++i) s += fill;
  s += right;
  WriteAt(p, p.kit.MenuRow, p.kit.MenuColumn, s);
}

// The value of the number a key's text begins with, rounded; 0 when it
// does not begin with one. For a key this is its digit, or 0.
int KeyNumericValue(std::string_view key) {
  if (key.empty() || !std::isdigit(static_cast<unsigned char>(key[0]))) return 0;
  return key[0] - '0';
}

}  // namespace

void FillBoxChars(Program& p) {
  auto& b = p.kit.BoxChars;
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

void ReverseVideo(Program& p) { p.console.SetColours(0, 7, 0); }
void NormalVideo(Program& p) { p.console.SetColours(7, 0, 0); }

void WriteAt(Program& p, int row, int column, std::string_view text) {
  p.console.Locate(row, column);
  p.console.Write(text);
}

std::string Chr(int code) { return std::string(1, static_cast<char>(code)); }

std::string Repeat(const std::string& s, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += s;
  return out;
}

void DrawBoxTitle(Program& p, std::string_view title) {
  const auto& b = p.kit.BoxChars;
  DrawFramedLine(p, b[kTopLeft], title, b[kHorizontal], b[kTopRight]);
  ++p.kit.MenuRow;
}

void DrawBoxItem(Program& p, std::string_view label) {
  const auto& b = p.kit.BoxChars;
  std::string s = b[kVertical] + std::string(label);
  s.resize(kLineWidth - 1, ' ');
  WriteAt(p, p.kit.MenuRow, p.kit.MenuColumn, s + b[kVertical]);
  ++p.kit.MenuRow;
}

void DrawBoxBlank(Program& p) { DrawBoxItem(p, ""); }

void DrawBoxFooter(Program& p, std::string_view hint) {
  const auto& b = p.kit.BoxChars;
  DrawFramedLine(p, b[kBottomLeft], hint, b[kHorizontal], b[kBottomRight]);
  NormalVideo(p);
}

int MenuChoice(Program& p, int n) {
  for (;;) {
    const terminal::Key key = p.keyboard.ReadKey();
    if (terminal::FirstCode(key) == terminal::code::Esc) return -1;
    const int value = KeyNumericValue(key);
    if (value >= 1 && value <= n) return value;
  }
}

void SaveMenuBox(Program& p, int slot) {
  for (int r = 5 + slot; r <= 16 + slot; ++r) {
    for (int c = 27 + slot; c <= 55 + slot; ++c) {
      p.kit.MenuBoxSaveChars[slot][c - (27 + slot)][r - (5 + slot)] = p.console.CharAt(r, c);
      p.kit.MenuBoxSaveAttrs[slot][c - (27 + slot)][r - (5 + slot)] = p.console.AttrAt(r, c);
    }
  }
}

void RestoreMenuBox(Program& p, int slot) {
  for (int r = 5 + slot; r <= 16 + slot; ++r) {
    for (int c = 27 + slot; c <= 55 + slot; ++c) {
      const int attr = p.kit.MenuBoxSaveAttrs[slot][c - (27 + slot)][r - (5 + slot)];
      p.console.SetColours(attr & 15, attr / 16, 0);
      WriteAt(p, r, c, Chr(p.kit.MenuBoxSaveChars[slot][c - (27 + slot)][r - (5 + slot)]));
    }
  }
  NormalVideo(p);
}

void WaitKey(Program& p) { p.keyboard.ReadAnyKey(); }

void ClearRows3to24(Program& p) {
  p.console.SetWindow(3, 24);
  p.console.ClearWindow();
  p.console.ResetWindow();
}

}  // namespace vx::screen
