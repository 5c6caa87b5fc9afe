// Menu boxes: the colours, the double-framed box lines, the numbered menu
// choice, the save and restore of the rectangle behind a menu box, the
// wait for any key and the clearing of the work area.
#pragma once

#include <string>
#include <string_view>

namespace vx {
struct Program;
}

namespace vx::screen {

void FillBoxChars(Program& p);
// Black on light grey: boxes and bars.
void ReverseVideo(Program& p);
// Light grey on black: the resting colours.
void NormalVideo(Program& p);

// Each line is 28 characters at (MenuRow, MenuColumn); all but the footer
// move MenuRow down one. The footer ends in NormalVideo.
void DrawBoxTitle(Program& p, std::string_view title);
void DrawBoxItem(Program& p, std::string_view label);
void DrawBoxBlank(Program& p);
void DrawBoxFooter(Program& p, std::string_view hint);

// Waits for a digit 1..n (returned) or ESC (-1); other keys are ignored.
int MenuChoice(Program& p, int n);
void SaveMenuBox(Program& p, int slot);
void RestoreMenuBox(Program& p, int slot);

void WaitKey(Program& p);
void ClearRows3to24(Program& p);

// Writes `text` at (row, column) in the colours in force.
void WriteAt(Program& p, int row, int column, std::string_view text);
// `count` copies of `s`.
std::string Repeat(const std::string& s, int count);
// The one-character text of a code page 437 code.
std::string Chr(int code);

}  // namespace vx::screen
