#include "os/device_error.h"

#include <cerrno>

namespace vx::os {

std::string ErrorMessage(int number) {
  switch (number) {
    case err::DeviceTimeout: return "Device timeout";
    case err::DeviceFault: return "Device fault";
    case err::OutOfPaper: return "Out of paper";
    case err::BadFileNumber: return "Bad file name";
    case err::FileNotFound: return "File not found";
    case err::DeviceIO: return "Device I/O error";
    case err::FileExists: return "File already exists";
    case err::DiskFull: return "Disk full";
    case err::BadFileName: return "Bad file name";
    case err::DeviceUnavailable: return "Device unavailable";
    case err::DiskNotReady: return "Disk not ready";
    case err::DiskMedia: return "Disk media error";
    case err::PathAccess: return "Path/file access error";
    case err::PathNotFound: return "Path not found";
    default: return "Error: " + std::to_string(number);
  }
}

std::string FatalMessage(int number) {
  if (number == err::InputPastEnd) return "Input past end of file";
  if (number == err::BadRecordNumber) return "Bad record number";
  return ErrorMessage(number);
}

static std::string Describe(int number, const std::string& where, const std::string& detail,
                            const std::string& message) {
  std::string s = message.empty() ? FatalMessage(number) : message;
  if (!where.empty()) s += ": " + where;
  if (!detail.empty()) s += " (" + detail + ")";
  return s;
}

DeviceError::DeviceError(int number, std::string where, std::string detail, std::string message)
    : std::runtime_error(Describe(number, where, detail, message)),
      number_(number),
      where_(std::move(where)),
      detail_(std::move(detail)),
      message_(message.empty() ? FatalMessage(number) : std::move(message)) {}

int ErrorNumberFromErrno(int e) {
  switch (e) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return err::PathAccess;
    case ENAMETOOLONG: return err::BadFileName;
    case ENOSPC: return err::DiskFull;
    case EEXIST: return err::FileExists;
    default: return err::DeviceIO;
  }
}

}  // namespace vx::os
