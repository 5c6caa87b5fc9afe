// Failing file, disk, printer and other run-time operations raise a
// DeviceError carrying the error number that the error trap reports.
#pragma once

#include <stdexcept>
#include <string>

namespace vx::os {

namespace err {
// clang-format off
inline constexpr int DeviceTimeout = 24, DeviceFault = 25, OutOfPaper = 27,
                     BadFileNumber = 52, FileNotFound = 53, DeviceIO = 57,
                     FileExists = 58, DiskFull = 61, InputPastEnd = 62,
                     BadRecordNumber = 63, BadFileName = 64,
                     DeviceUnavailable = 68, DiskNotReady = 71,
                     DiskMedia = 72, PathAccess = 75, PathNotFound = 76;
// clang-format on
}  // namespace err

// The text the error trap shows for an error number.
std::string ErrorMessage(int number);
// The text of the fatal report that ends the program for an error number:
// the trap's text, except that the plain condition replaces a bare number
// where one is known ("Input past end of file" for 62).
std::string FatalMessage(int number);

class DeviceError : public std::runtime_error {
 public:
  // `where` names the file or device involved, "" when none is known; a
  // `detail` such as a line number goes into the fatal report only, and so
  // does `message`, which replaces the number's own text there (a data
  // file whose contents break its format says what is wrong).
  DeviceError(int number, std::string where = {}, std::string detail = {},
              std::string message = {});
  int number() const { return number_; }
  const std::string& where() const { return where_; }
  const std::string& detail() const { return detail_; }
  // The fatal report's text without the file and detail.
  const std::string& message() const { return message_; }

 private:
  int number_;
  std::string where_;
  std::string detail_;
  std::string message_;
};

// Maps an errno value from a failed file operation to an error number.
int ErrorNumberFromErrno(int errno_value);

}  // namespace vx::os
