// The printer: lines of text and form feeds. The help viewer prints a page
// as lines followed by a form feed; tests give the program a fake that
// records them, and the real one hands each page to the system's print
// spooler.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vx::os {

class Printer {
 public:
  virtual ~Printer() = default;

  // Sends one line of code page 437 text. Throws DeviceError.
  virtual void SendLine(std::string_view line) = 0;
  // Sends a form feed, which ends the page. Throws DeviceError.
  virtual void SendFormFeed() = 0;
};

// Prints through the spooler's `lp` command: the lines up to a form feed
// make one job, sent as UTF-8 text with a line feed after each line and the
// form feed last of all (no line end after it: that would be a second,
// blank sheet), to the default destination (lp honours
// LPDEST and PRINTER). `lp` is started directly, never through a shell,
// with the job on its standard input; its own messages never reach the
// screen. Failures carry the error numbers the error trap names:
//   68 "Device unavailable"  no lp command, or no printer to send to;
//   25 "Device fault"        the spooler refused the job;
//   24 "Device timeout"      the spooler did not finish within the timeout.
class SpoolerPrinter : public Printer {
 public:
  // `command` is the spooler's command and its arguments; the first word
  // is looked up on PATH. `lp` hands the job to the spooler and returns at
  // once, so half a minute is generous.
  SpoolerPrinter();
  explicit SpoolerPrinter(std::vector<std::string> command,
                          std::chrono::milliseconds timeout = std::chrono::seconds(30));

  void SendLine(std::string_view line) override;
  void SendFormFeed() override;

 private:
  std::vector<std::string> command_;
  std::chrono::milliseconds timeout_;
  std::string job_;
};

// The error number for a spooler command that ran and failed, from what it
// said on its standard error (in the C locale): 68 when it had no printer
// to send to, 25 when it refused the job.
int SpoolerFailureNumber(std::string_view message);

}  // namespace vx::os
