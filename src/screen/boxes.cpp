#include "screen/boxes.h"

#include <string>

#include "screen/box_builder.h"
#include "screen/menu_box.h"
#include "screen/screen.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::screen {

namespace {

// Notice and confirm boxes: rows 8 down, columns 26-56.
constexpr int kBoxTop = 8;
constexpr int kBoxLeft = 26;
constexpr int kBoxInterior = 29;

// The frame, the title and its rule, and the text lines between blank rows.
BoxBuilder BoxText(Screen& s, std::string_view title,
                   std::initializer_list<std::string_view> lines) {
  BoxBuilder box(s, kBoxTop, kBoxLeft, kBoxInterior);
  box.Top().Title(title).Rule().Row();
  for (std::string_view line : lines) box.Centred(line);
  box.Row();
  return box;
}

template <std::size_t N>
void SaveCells(Screen& s, SaveArea<N>& area, std::size_t first, int top, int bottom, int left,
               int right) {
  std::size_t k = first;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, ++k) {
      area.chars[k] = s.console.CharAt(r, c);
      area.attrs[k] = s.console.AttrAt(r, c);
    }
  }
}

template <std::size_t N>
void RestoreCells(Screen& s, const SaveArea<N>& area, std::size_t first, int top, int bottom,
                  int left, int right) {
  std::size_t k = first;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c, ++k) {
      s.console.SetColours(area.attrs[k] & 15, area.attrs[k] / 16, 0);
      WriteAt(s, r, c, Chr(area.chars[k]));
    }
  }
  NormalVideo(s);
}

void ShowNotice(Screen& s, std::string_view title, std::initializer_list<std::string_view> lines) {
  SaveBoxArea(s);
  ReverseVideo(s);
  BoxText(s, title, lines).BottomCentred(Chr(16) + "Press any key" + Chr(17));
  WaitKey(s);
  NormalVideo(s);
  RestoreBoxArea(s);
}

Outcome ShowConfirm(Screen& s, std::string_view title,
                    std::initializer_list<std::string_view> lines) {
  SaveBoxArea(s);
  ReverseVideo(s);
  BoxText(s, title, lines).Row("    <O>k          <C>ancel   ").Bottom();
  const Outcome answer = WaitOkCancel(s);
  NormalVideo(s);
  RestoreBoxArea(s);
  return answer;
}

}  // namespace

void MessageBox(Screen& s, std::string_view title, std::string_view text) {
  ShowNotice(s, title, {text});
}

void MessageBox3(Screen& s, std::string_view title, std::string_view line1,
                 std::string_view line2) {
  ShowNotice(s, title, {line1, line2});
}

Outcome ConfirmBox(Screen& s, std::string_view title, std::string_view text) {
  return ShowConfirm(s, title, {text});
}

Outcome ConfirmBox3(Screen& s, std::string_view title, std::string_view line1,
                    std::string_view line2) {
  return ShowConfirm(s, title, {line1, line2});
}

Outcome WaitOkCancel(Screen& s) {
  for (;;) {
    const terminal::Key key = s.keyboard.ReadKey().Upper();
    if (key.Is('O') || key == terminal::kEnterKey) return Outcome::Accepted;
    if (key.Is('C') || key == terminal::kEscKey) return Outcome::Cancelled;
  }
}

void TransientBox(Screen& s, std::string_view text) {
  ReverseVideo(s);
  const int length = static_cast<int>(text.size());
  const int left = 41 - (length + 4) / 2;
  SaveCells(s, s.kit.TransientArea, 0, 10, 12, 20, 60);
  BoxBuilder(s, 10, left, length + 2).Top().Row(" " + std::string(text) + " ").Bottom();
  NormalVideo(s);
}

void CloseTransientBox(Screen& s) { RestoreCells(s, s.kit.TransientArea, 0, 10, 12, 20, 60); }

void TimedNotice(Screen& s, std::string_view text) {
  TransientBox(s, text);
  s.keyboard.Pause(2);
  CloseTransientBox(s);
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
