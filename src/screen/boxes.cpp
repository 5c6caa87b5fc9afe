#include "screen/boxes.h"

#include <string>

#include "profile/subject_profile.h"
#include "program.h"
#include "screen/menu_box.h"
#include "terminal/keys.h"

namespace vx::screen {

namespace {

constexpr int kBoxLeft = 26;
constexpr int kBoxInterior = 29;

std::string EdgeRow(Program& p, BoxChar left, BoxChar fill, BoxChar right) {
  const auto& b = p.kit.BoxChars;
  return b[left] + Repeat(b[fill], kBoxInterior) + b[right];
}

// The interior with `text` centred so that it starts on screen column
// 41 - (L \ 2), inside the side edges.
std::string TextRow(Program& p, std::string_view text) {
  std::string interior(kBoxInterior, ' ');
  const int start = 14 - static_cast<int>(text.size()) / 2;  // 0-based in interior
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = start + static_cast<int>(i);
    if (at >= 0 && at < kBoxInterior) interior[at] = text[i];
  }
  const auto& b = p.kit.BoxChars;
  return b[kVertical] + interior + b[kVertical];
}

std::string PressAnyKeyRow(Program& p) {
  const auto& b = p.kit.BoxChars;
  return b[kBottomLeft] + Repeat(b[kHorizontal], 7) + Chr(16) + "Press any key" +
         Chr(17) + Repeat(b[kHorizontal], 7) + b[kBottomRight];
}

std::string OkCancelRow(Program& p) {
  const auto& b = p.kit.BoxChars;
  return b[kVertical] + "    <O>k          <C>ancel   " + b[kVertical];
}

// Draws the rows of a box from row 8 down.
void DrawRows(Program& p, std::initializer_list<std::string> rows) {
  int row = 8;
  for (const auto& r : rows) WriteAt(p, row++, kBoxLeft, r);
}

template <std::size_t N>
void SaveCells(Program& p, SaveArea<N>& area, std::size_t first, int top,
               int bottom, int left, int right) {
  std::size_t k = first;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, ++k) {
      area.chars[k] = p.console.CharAt(r, c);
      area.attrs[k] = p.console.AttrAt(r, c);
    }
  }
}

template <std::size_t N>
void RestoreCells(Program& p, const SaveArea<N>& area, std::size_t first, int top,
                  int bottom, int left, int right) {
  std::size_t k = first;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, ++k) {
      p.console.SetColours(area.attrs[k] & 15, area.attrs[k] / 16, 0);
      WriteAt(p, r, c, Chr(area.chars[k]));
    }
  }
  NormalVideo(p);
}

void ShowNotice(Program& p, std::initializer_list<std::string> rows) {
  SaveBoxArea(p);
  ReverseVideo(p);
  DrawRows(p, rows);
  WaitKey(p);
  NormalVideo(p);
  RestoreBoxArea(p);
}

void ShowConfirm(Program& p, std::initializer_list<std::string> rows) {
  SaveBoxArea(p);
  ReverseVideo(p);
  DrawRows(p, rows);
  p.kit.ConfirmResult = WaitOkCancel(p);
  NormalVideo(p);
  RestoreBoxArea(p);
}

}  // namespace

void MessageBox(Program& p, std::string_view title, std::string_view text) {
  ShowNotice(p, {EdgeRow(p, kTopLeft, kHorizontal, kTopRight), TextRow(p, title),
                 EdgeRow(p, kLeftJunction, kSingleHorizontal, kRightJunction),
                 TextRow(p, ""), TextRow(p, text), TextRow(p, ""), PressAnyKeyRow(p)});
}

void MessageBox3(Program& p, std::string_view title, std::string_view line1,
                 std::string_view line2) {
  ShowNotice(p, {EdgeRow(p, kTopLeft, kHorizontal, kTopRight), TextRow(p, title),
                 EdgeRow(p, kLeftJunction, kSingleHorizontal, kRightJunction),
                 TextRow(p, ""), TextRow(p, line1), TextRow(p, line2),
                 TextRow(p, ""), PressAnyKeyRow(p)});
}

void ConfirmBox(Program& p, std::string_view title, std::string_view text) {
  ShowConfirm(p, {EdgeRow(p, kTopLeft, kHorizontal, kTopRight), TextRow(p, title),
                  EdgeRow(p, kLeftJunction, kSingleHorizontal, kRightJunction),
                  TextRow(p, ""), TextRow(p, text), TextRow(p, ""), OkCancelRow(p),
                  EdgeRow(p, kBottomLeft, kHorizontal, kBottomRight)});
}

void ConfirmBox3(Program& p, std::string_view title, std::string_view line1,
                 std::string_view line2) {
  ShowConfirm(p, {EdgeRow(p, kTopLeft, kHorizontal, kTopRight), TextRow(p, title),
                  EdgeRow(p, kLeftJunction, kSingleHorizontal, kRightJunction),
                  TextRow(p, ""), TextRow(p, line1), TextRow(p, line2),
                  TextRow(p, ""), OkCancelRow(p),
                  EdgeRow(p, kBottomLeft, kHorizontal, kBottomRight)});
}

bool WaitOkCancel(Program& p) {
  for (;;) {
    const terminal::Key key = terminal::UpperKey(p.keyboard.ReadKey());
    if (key == "O" || terminal::FirstCode(key) == terminal::code::Enter) return true;
    if (key == "C" || terminal::IsEsc(key)) return false;
  }
}

void TransientBox(Program& p, std::string_view text) {
  ReverseVideo(p);
  const int length = static_cast<int>(text.size());
  const int left = 41 - (length + 4) / 2;
  SaveCells(p, p.kit.TransientArea, 0, 10, 12, 20, 60);
  const auto& b = p.kit.BoxChars;
  WriteAt(p, 10, left, b[kTopLeft] + Repeat(b[kHorizontal], length + 2) + b[kTopRight]);
  WriteAt(p, 11, left, b[kVertical] + " " + std::string(text) + " " + b[kVertical]);
  WriteAt(p, 12, left, b[kBottomLeft] + Repeat(b[kHorizontal], length + 2) + b[kBottomRight]);
  NormalVideo(p);
}

void CloseTransientBox(Program& p) {
  RestoreCells(p, p.kit.TransientArea, 0, 10, 12, 20, 60);
}

void SaveBoxArea(Program& p) { SaveCells(p, p.kit.BoxArea, 0, 8, 17, 26, 57); }
void RestoreBoxArea(Program& p) { RestoreCells(p, p.kit.BoxArea, 0, 8, 17, 26, 57); }

void SaveRegion(Program& p, int left, int top, int extra_columns, int extra_rows) {
  auto& area = p.kit.RegionArea;
  // The area holds 407 cells; a larger rectangle is cut to the rows that
  // fit rather than written past its end.
  const int width = extra_columns + 1;
  const int max_rows = 407 / width;
  if (extra_rows + 1 > max_rows) extra_rows = max_rows - 1;
  area.chars[0] = static_cast<std::int16_t>(left);
  area.chars[1] = static_cast<std::int16_t>(top);
  area.chars[2] = static_cast<std::int16_t>(extra_columns);
  area.chars[3] = static_cast<std::int16_t>(extra_rows);
  SaveCells(p, area, 4, top, top + extra_rows, left, left + extra_columns);
}

void RestoreRegion(Program& p) {
  const auto& area = p.kit.RegionArea;
  const int left = area.chars[0], top = area.chars[1];
  if (left < 1 || top < 1) return;  // nothing saved yet
  RestoreCells(p, area, 4, top, top + area.chars[3], left, left + area.chars[2]);
  if (p.ProfileInMemory) profile::DrawSubjectLine(p);
}

}  // namespace vx::screen
