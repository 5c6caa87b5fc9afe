// Failing file, disk, printer and other run-time operations raise a
// DeviceError carrying the error number that the error trap reports.
#pragma once

#include <stdexcept>
#include <string>

namespace vx::platform {

namespace err {
inline constexpr int DeviceTimeout = 24, DeviceFault = 25, OutOfPaper = 27,
                     BadFileNumber = 52, FileNotFound = 53, DeviceIO = 57,
                     FileExists = 58, DiskFull = 61, InputPastEnd = 62,
                     BadRecordNumber = 63, BadFileName = 64,
                     DeviceUnavailable = 68, DiskNotReady = 71,
                     DiskMedia = 72, PathAccess = 75, PathNotFound = 76;
}

// The text the error trap shows for an error number.
std::string ErrorMessage(int number);

class DeviceError : public std::runtime_error {
 public:
  // `where` names the file or device involved, "" when none is known; a
  // `detail` such as a line number goes into the fatal report only.
  DeviceError(int number, std::string where = {}, std::string detail = {});
  int number() const { return number_; }
  const std::string& where() const { return where_; }
  const std::string& detail() const { return detail_; }

 private:
  int number_;
  std::string where_;
  std::string detail_;
};

// Maps an errno value from a failed file operation to an error number.
int ErrorNumberFromErrno(int errno_value);

}  // namespace vx::platform
