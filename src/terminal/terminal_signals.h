// Signals while the program holds the terminal. Termination signals
// (SIGINT, SIGQUIT, SIGTERM, SIGHUP), resizes (SIGWINCH) and the continue
// after a stop (SIGCONT, which repaints the screen) are input:
// their handlers write the signal's number to a pipe, which the key wait
// polls beside the keyboard. A termination signal that arrives while the
// program is not in that wait (it may be blocked in a file, a device or
// the print spooler) ends the process from the handler itself, with the
// same exit status the wait would give.
// Crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and every other
// signal whose default action ends the process (SIGUSR1, SIGUSR2, SIGALRM,
// SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE, SIGSYS, SIGTRAP, SIGIO,
// SIGPWR, SIGSTKFLT and the real-time signals) give the terminal back at
// once, with a saved terminal mode and one precomputed string, then take
// their previous action.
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

  // While stops are deferred (the key wait, a child holding the terminal)
  // a termination signal is only queued on the pipe; otherwise its
  // handler restores the terminal and ends the process at once.
  void DeferStops(bool deferred);

  // While a child holds the terminal (the command shell), every other
  // signal that would end the program is held, so that the program never
  // ends with the child left on the terminal; once released, a held
  // signal gives the terminal back and ends the program as it would have.
  void HoldEndingSignals(bool held);

 private:
  int read_fd_ = -1;
};

}  // namespace vx::terminal
