// Notice, OK/Cancel and transient boxes drawn over the screen, each of
// which puts back what it covered; and the region save under full-screen
// dialogs.
#pragma once

#include <string_view>

namespace vx {
struct Program;
}

namespace vx::screen {

// Notice boxes: wait for any key.
void MessageBox(Program& p, std::string_view title, std::string_view text);
void MessageBox3(Program& p, std::string_view title, std::string_view line1,
                 std::string_view line2);
// OK/Cancel boxes: the answer goes to ConfirmResult.
void ConfirmBox(Program& p, std::string_view title, std::string_view text);
void ConfirmBox3(Program& p, std::string_view title, std::string_view line1,
                 std::string_view line2);
// O or Enter gives true; C or Esc false; other keys are ignored.
bool WaitOkCancel(Program& p);

// A one-line box on rows 10-12 that stays until CloseTransientBox.
void TransientBox(Program& p, std::string_view text);
void CloseTransientBox(Program& p);

void SaveBoxArea(Program& p);
void RestoreBoxArea(Program& p);

// Saves columns left..left+extra_columns of rows top..top+extra_rows.
void SaveRegion(Program& p, int left, int top, int extra_columns, int extra_rows);
// Puts the saved region back and redraws the subject line when a profile
// is in memory.
void RestoreRegion(Program& p);

}  // namespace vx::screen
