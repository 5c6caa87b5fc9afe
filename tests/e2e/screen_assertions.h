// GoogleTest checks on a program running in a pseudo-terminal: they wait
// (with the session's deadline) for rows to show what is expected, and on
// failure print the whole screen with the differing rows marked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty_session.h"

namespace vx::e2e {

// Waits until rows first.. show `rows` (each padded with blanks to the
// terminal's width).
::testing::AssertionResult ShowsRows(PtySession& s, int first,
                                     const std::vector<std::string>& rows);
// Waits until rows first.. show the colour codes (see PtySession::Colours);
// a code row shorter than the terminal is padded with its last code.
::testing::AssertionResult ShowsColours(PtySession& s, int first,
                                        const std::vector<std::string>& codes);
// Waits until `text` stands somewhere on the screen (rows joined with a
// blank, so text broken over lines is found too).
::testing::AssertionResult ShowsText(PtySession& s, const std::string& text);
// Waits for the program to end with the expected status.
::testing::AssertionResult EndsWith(PtySession& s, const ExitStatus& expected);

ExitStatus Exited(int code);
ExitStatus KilledBy(int signal_number);

// The screen's rows joined by blanks, with runs of blanks squeezed.
std::string ScreenText(const PtySession& s);

}  // namespace vx::e2e
