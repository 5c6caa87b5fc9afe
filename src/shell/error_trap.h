// The error trap: while armed, a failing file, disk or printer operation is
// reported in an "ERROR" box and the program resumes at the TOP menu.
#pragma once

#include <stdexcept>

namespace vx {
struct Program;
}

namespace vx::shell {

// Clears the work area, sounds the bell and shows the message for the
// error number; the caller then resumes at the TOP head.
void ReportError(Program& p, int error_number);

// Sounds the bell and shows the "ERROR" box with the message for the
// error number over the screen as it stands; it waits for a key.
void ShowErrorBox(Program& p, int error_number);

// An error the menu loop reports whether the trap is armed or not, then
// goes on at TOP: a failed DOS shell, so that the profile is never lost.
class ReportedAlways : public std::runtime_error {
 public:
  explicit ReportedAlways(int number) : std::runtime_error("error reported"), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace vx::shell
