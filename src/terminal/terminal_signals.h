// Signals while the program holds the terminal. Termination signals
// (SIGINT, SIGTERM, SIGHUP) and resizes (SIGWINCH) are input: their
// handlers only write the signal's number to a pipe, which the key wait
// polls beside the keyboard. Crash signals (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT) give the terminal back at once, with a saved terminal
// mode and one precomputed string, then take their previous action.
#pragma once

#include <termios.h>

#include <string>
#include <vector>

namespace vx::terminal {

class TerminalSignals {
 public:
  // Installs the handlers; a termination signal that was being ignored
  // (as under nohup) stays ignored. Only one instance may live at a time.
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The pipe's end to poll for reading.
  int fd() const { return read_fd_; }
  // The signals that arrived since the last call, in order.
  std::vector<int> Take();

  // What the crash path restores: the terminal mode to set on standard
  // input and the bytes to write to standard output. Disarmed while the
  // terminal is given back (the command shell) and at the end.
  void ArmCrashRestore(const termios& mode, const std::string& restore);
  void DisarmCrashRestore();

 private:
  int read_fd_ = -1;
};

}  // namespace vx::terminal
