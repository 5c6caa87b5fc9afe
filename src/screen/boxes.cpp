#include "screen/boxes.h"

#include <string>

#include "screen/menu_box.h"
#include "screen/screen.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::screen {

namespace {

constexpr int kBoxLeft = 26;
constexpr int kBoxInterior = 29;

std::string EdgeRow(Screen& s, BoxChar left, BoxChar fill, BoxChar right) {
  const auto& b = s.kit.BoxChars;
  return b[left] + Repeat(b[fill], kBoxInterior) + b[right];
}

// The interior with `text` centred so that it starts on screen column
// 41 - (L \ 2), inside the side edges.
std::string TextRow(Screen& s, std::string_view text) {
  std::string interior(kBoxInterior, ' ');
  const int start = 14 - static_cast<int>(text.size()) / 2;  // 0-based in interior
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = start + static_cast<int>(i);
    if (at >= 0 && at < kBoxInterior) interior[at] = text[i];
  }
  const auto& b = s.kit.BoxChars;
  return b[kVertical] + interior + b[kVertical];
}

std::string PressAnyKeyRow(Screen& s) {
  const auto& b = s.kit.BoxChars;
  return b[kBottomLeft] + Repeat(b[kHorizontal], 7) + Chr(16) + "Press any key" +
         Chr(17) + Repeat(b[kHorizontal], 7) + b[kBottomRight];
}

std::string OkCancelRow(Screen& s) {
  const auto& b = s.kit.BoxChars;
  return b[kVertical] + "    <O>k          <C>ancel   " + b[kVertical];
}

// Draws the rows of a box from row 8 down.
void DrawRows(Screen& s, std::initializer_list<std::string> rows) {
  int row = 8;
  for (const auto& r : rows) WriteAt(s, row++, kBoxLeft, r);
}

template <std::size_t N>
void SaveCells(Screen& s, SaveArea<N>& area, std::size_t first, int top,
               int bottom, int left, int right) {
  std::size_t k = first;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, ++k) {
      area.chars[k] = s.console.CharAt(r, c);
      area.attrs[k] = s.console.AttrAt(r, c);
    }
  }
}

template <std::size_t N>
void RestoreCells(Screen& s, const SaveArea<N>& area, std::size_t first, int top,
                  int bottom, int left, int right) {
  std::size_t k = first;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, ++k) {
      s.console.SetColours(area.attrs[k] & 15, area.attrs[k] / 16, 0);
      WriteAt(s, r, c, Chr(area.chars[k]));
    }
  }
  NormalVideo(s);
}

void ShowNotice(Screen& s, std::initializer_list<std::string> rows) {
  SaveBoxArea(s);
  ReverseVideo(s);
  DrawRows(s, rows);
  WaitKey(s);
  NormalVideo(s);
  RestoreBoxArea(s);
}

void ShowConfirm(Screen& s, std::initializer_list<std::string> rows) {
  SaveBoxArea(s);
  ReverseVideo(s);
  DrawRows(s, rows);
  s.kit.ConfirmResult = WaitOkCancel(s);
  NormalVideo(s);
  RestoreBoxArea(s);
}

}  // namespace

void MessageBox(Screen& s, std::string_view title, std::string_view text) {
  ShowNotice(s, {EdgeRow(s, kTopLeft, kHorizontal, kTopRight), TextRow(s, title),
                 EdgeRow(s, kLeftJunction, kSingleHorizontal, kRightJunction),
                 TextRow(s, ""), TextRow(s, text), TextRow(s, ""), PressAnyKeyRow(s)});
}

void MessageBox3(Screen& s, std::string_view title, std::string_view line1,
                 std::string_view line2) {
  ShowNotice(s, {EdgeRow(s, kTopLeft, kHorizontal, kTopRight), TextRow(s, title),
                 EdgeRow(s, kLeftJunction, kSingleHorizontal, kRightJunction),
                 TextRow(s, ""), TextRow(s, line1), TextRow(s, line2),
                 TextRow(s, ""), PressAnyKeyRow(s)});
}

void ConfirmBox(Screen& s, std::string_view title, std::string_view text) {
  ShowConfirm(s, {EdgeRow(s, kTopLeft, kHorizontal, kTopRight), TextRow(s, title),
                  EdgeRow(s, kLeftJunction, kSingleHorizontal, kRightJunction),
                  TextRow(s, ""), TextRow(s, text), TextRow(s, ""), OkCancelRow(s),
                  EdgeRow(s, kBottomLeft, kHorizontal, kBottomRight)});
}

void ConfirmBox3(Screen& s, std::string_view title, std::string_view line1,
                 std::string_view line2) {
  ShowConfirm(s, {EdgeRow(s, kTopLeft, kHorizontal, kTopRight), TextRow(s, title),
                  EdgeRow(s, kLeftJunction, kSingleHorizontal, kRightJunction),
                  TextRow(s, ""), TextRow(s, line1), TextRow(s, line2),
                  TextRow(s, ""), OkCancelRow(s),
                  EdgeRow(s, kBottomLeft, kHorizontal, kBottomRight)});
}

bool WaitOkCancel(Screen& s) {
  for (;;) {
    const terminal::Key key = terminal::UpperKey(s.keyboard.ReadKey());
    if (key == "O" || terminal::FirstCode(key) == terminal::code::Enter) return true;
    if (key == "C" || terminal::IsEsc(key)) return false;
  }
}

void TransientBox(Screen& s, std::string_view text) {
  ReverseVideo(s);
  const int length = static_cast<int>(text.size());
  const int left = 41 - (length + 4) / 2;
  SaveCells(s, s.kit.TransientArea, 0, 10, 12, 20, 60);
  const auto& b = s.kit.BoxChars;
  WriteAt(s, 10, left, b[kTopLeft] + Repeat(b[kHorizontal], length + 2) + b[kTopRight]);
  WriteAt(s, 11, left, b[kVertical] + " " + std::string(text) + " " + b[kVertical]);
  WriteAt(s, 12, left, b[kBottomLeft] + Repeat(b[kHorizontal], length + 2) + b[kBottomRight]);
  NormalVideo(s);
}

void CloseTransientBox(Screen& s) {
  RestoreCells(s, s.kit.TransientArea, 0, 10, 12, 20, 60);
}

void SaveBoxArea(Screen& s) { SaveCells(s, s.kit.BoxArea, 0, 8, 17, 26, 57); }
void RestoreBoxArea(Screen& s) { RestoreCells(s, s.kit.BoxArea, 0, 8, 17, 26, 57); }

void SaveRegion(Screen& s, int left, int top, int extra_columns, int extra_rows) {
  auto& area = s.kit.RegionArea;
  // The area holds 407 cells; a larger rectangle is cut to the rows that
  // fit rather than written past its end.
  const int width = extra_columns + 1;
  const int max_rows = 407 / width;
  if (extra_rows + 1 > max_rows) extra_rows = max_rows - 1;
  area.chars[0] = static_cast<std::int16_t>(left);
  area.chars[1] = static_cast<std::int16_t>(top);
  area.chars[2] = static_cast<std::int16_t>(extra_columns);
  area.chars[3] = static_cast<std::int16_t>(extra_rows);
  SaveCells(s, area, 4, top, top + extra_rows, left, left + extra_columns);
}

void RestoreRegion(Screen& s) {
  const auto& area = s.kit.RegionArea;
  const int left = area.chars[0], top = area.chars[1];
  if (left < 1 || top < 1) return;  // nothing saved yet
  RestoreCells(s, area, 4, top, top + area.chars[3], left, left + area.chars[2]);
}

}  // namespace vx::screen
