// Notice, OK/Cancel and transient boxes drawn over the screen, each of
// which puts back what it covered; and the region save under full-screen
// dialogs.
#pragma once

#include <string_view>

#include "screen/outcome.h"
#include "screen/screen.h"

namespace vx::screen {

// Notice boxes: wait for any key.
void MessageBox(Screen& s, std::string_view title, std::string_view text);
void MessageBox3(Screen& s, std::string_view title, std::string_view line1, std::string_view line2);
// OK/Cancel boxes: Accepted for OK, Cancelled for Cancel.
[[nodiscard]] Outcome ConfirmBox(Screen& s, std::string_view title, std::string_view text);
[[nodiscard]] Outcome ConfirmBox3(Screen& s, std::string_view title, std::string_view line1,
                                  std::string_view line2);
// O or Enter accepts; C or Esc cancels; other keys are ignored.
Outcome WaitOkCancel(Screen& s);

// A one-line box on rows 10-12 that stays until CloseTransientBox.
void TransientBox(Screen& s, std::string_view text);
void CloseTransientBox(Screen& s);
// A notice that stands for a pause: the transient box for two seconds, or
// until a key is pressed (the key stays to be read), then closed.
void TimedNotice(Screen& s, std::string_view text);

void SaveBoxArea(Screen& s);
void RestoreBoxArea(Screen& s);

// Saves columns left..left+extra_columns of rows top..top+extra_rows.
void SaveRegion(Screen& s, int left, int top, int extra_columns, int extra_rows);
// Puts the saved region back. The subject line on row 2 is its owner's to
// restore.
void RestoreRegion(Screen& s);

}  // namespace vx::screen
