// Everything the program writes on standard error goes through here. The
// messages quote data files, records, file names and environment values,
// whose bytes are not to be trusted. One rule for every text shown outside
// the screen: valid UTF-8 letters pass; a control (C0, DEL, and the C1
// code points U+0080-U+009F) and every byte that is not valid UTF-8 is
// shown as \xNN, byte by byte, so no text can move, recolour or reset the
// user's terminal or printer, and a NUL cannot cut a message short.
#pragma once

#include <string>
#include <string_view>

namespace vx::os {

class DeviceError;

// The text with its controls and invalid bytes written as \xNN.
std::string ShowControlBytes(std::string_view text);

// The same for a text of several lines: each line end stays one.
std::string ShowControlBytesByLine(std::string_view text);

// The fatal report of an error, built from its parts (not from what(),
// which a NUL would cut): the message, then ": " and the file or device,
// then the detail in parentheses.
std::string FatalReportText(const DeviceError& error);

// Writes "velthorix: ", the message with its control bytes shown, and a
// line end on standard error. A line end inside the message is the
// message's own (a list of places, say) and stays a line end.
void ReportOnStandardError(std::string_view message);

}  // namespace vx::os
