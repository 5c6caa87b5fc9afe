// Everything the program writes on standard error goes through here. The
// messages quote data files, file names and environment values, whose
// bytes are not to be trusted: a control byte (below 32, 127 and the C1
// range 128-159) is shown as \xNN, so no message can move, recolour or
// reset the user's terminal, and a NUL cannot cut a message short.
#pragma once

#include <string>
#include <string_view>

namespace vx::os {

class DeviceError;

// The text with its control bytes written as \xNN.
std::string ShowControlBytes(std::string_view text);

// The fatal report of an error, built from its parts (not from what(),
// which a NUL would cut): the message, then ": " and the file or device,
// then the detail in parentheses.
std::string FatalReportText(const DeviceError& error);

// Writes "velthorix: ", the message with its control bytes shown, and a
// line end on standard error. A line end inside the message is the
// message's own (a list of places, say) and stays a line end.
void ReportOnStandardError(std::string_view message);

}  // namespace vx::os
