// Menu boxes: the colours, the double-framed box lines, the numbered menu
// choice, the save and restore of the rectangle behind a menu box, the
// wait for any key and the clearing of the work area.
#pragma once

#include <string>
#include <string_view>

#include "screen/screen.h"

namespace vx::screen {

void FillBoxChars(Screen& s);
// Black on light grey: boxes and bars.
void ReverseVideo(Screen& s);
// Light grey on black: the resting colours.
void NormalVideo(Screen& s);

// Each line is 28 characters at (MenuRow, MenuColumn); all but the footer
// move MenuRow down one. The footer ends in NormalVideo.
void DrawBoxTitle(Screen& s, std::string_view title);
void DrawBoxItem(Screen& s, std::string_view label);
void DrawBoxBlank(Screen& s);
void DrawBoxFooter(Screen& s, std::string_view hint);

// Waits for a digit 1..n (returned) or ESC (-1); other keys are ignored.
int MenuChoice(Screen& s, int n);
void SaveMenuBox(Screen& s, int slot);
void RestoreMenuBox(Screen& s, int slot);

void WaitKey(Screen& s);
void ClearRows3to24(Screen& s);

// Writes `text` at (row, column) in the colours in force.
void WriteAt(Screen& s, int row, int column, std::string_view text);
// `count` copies of `s`.
std::string Repeat(const std::string& s, int count);
// The one-character text of a code page 437 code.
std::string Chr(int code);

}  // namespace vx::screen
