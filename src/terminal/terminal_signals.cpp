#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace vx::terminal {

namespace {

constexpr std::array kStopSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The other signals that end the process by default (with the real-time
// ones, below); one that is being ignored (SIGPIPE often is) stays ignored.
constexpr std::array kFatalSignals = {SIGUSR1, SIGUSR2, SIGALRM,  SIGVTALRM, SIGPROF,
                                      SIGXCPU, SIGXFSZ, SIGPIPE,  SIGSYS,    SIGTRAP,
                                      SIGIO,   SIGPWR,  SIGSTKFLT};

// What the handlers may touch: plain data set up before they can run.
int g_write_fd = -1;
volatile std::sig_atomic_t g_crash_armed = 0;
volatile std::sig_atomic_t g_stops_deferred = 0;
termios g_crash_mode{};
char g_crash_bytes[256];
std::size_t g_crash_length = 0;
struct sigaction g_previous[NSIG];
bool g_installed[NSIG];

// Gives the terminal back with async-signal-safe calls only.
void RestoreFromHandler() {
  if (g_crash_armed) {
    g_crash_armed = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_crash_mode);
    [[maybe_unused]] const auto n = write(STDOUT_FILENO, g_crash_bytes, g_crash_length);
  }
}

void OnInputSignal(int sig) {
  const int saved = errno;
  if (sig != SIGWINCH && sig != SIGCONT && !g_stops_deferred) {
    // Nothing polls the pipe now, and the call the program is blocked in
    // would be restarted: stop here, as the key wait would have.
    RestoreFromHandler();
    _exit(128 + sig);
  }
  const unsigned char byte = static_cast<unsigned char>(sig);
  // The write end never blocks; a full pipe already holds a wake-up.
  [[maybe_unused]] const auto n = write(g_write_fd, &byte, 1);
  errno = saved;
}

void OnCrashSignal(int sig) {
  RestoreFromHandler();
  // Back to what was there before (the default: end with a core), and
  // again: the signal is blocked until this handler returns, then acts.
  struct sigaction previous = g_previous[sig];
  if (previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
  sigaction(sig, &previous, nullptr);
  raise(sig);
}

void Install(int sig, void (*handler)(int), bool keep_ignored) {
  struct sigaction current {};
  sigaction(sig, nullptr, &current);
  if (keep_ignored && current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, &g_previous[sig]);
  g_installed[sig] = true;
}

}  // namespace

TerminalSignals::TerminalSignals() {
  if (g_write_fd != -1) throw std::logic_error("terminal signals taken twice");
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
  }
  read_fd_ = fds[0];
  g_write_fd = fds[1];
  for (int sig : kStopSignals) Install(sig, OnInputSignal, true);
  Install(SIGWINCH, OnInputSignal, false);
  Install(SIGCONT, OnInputSignal, false);
  for (int sig : kCrashSignals) Install(sig, OnCrashSignal, false);
  for (int sig : kFatalSignals) Install(sig, OnCrashSignal, true);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Install(sig, OnCrashSignal, true);
}

TerminalSignals::~TerminalSignals() {
  DisarmCrashRestore();
  g_stops_deferred = 0;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_installed[sig]) sigaction(sig, &g_previous[sig], nullptr);
    g_installed[sig] = false;
  }
  close(read_fd_);
  close(g_write_fd);
  g_write_fd = -1;
}

std::vector<int> TerminalSignals::Take() {
  std::vector<int> out;
  unsigned char buffer[64];
  for (;;) {
    const auto n = read(read_fd_, buffer, sizeof buffer);
    if (n <= 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

void TerminalSignals::ArmCrashRestore(const termios& mode, const std::string& restore) {
  g_crash_armed = 0;
  g_crash_mode = mode;
  g_crash_length = std::min(restore.size(), sizeof g_crash_bytes);
  std::memcpy(g_crash_bytes, restore.data(), g_crash_length);
  g_crash_armed = 1;
}

void TerminalSignals::DisarmCrashRestore() { g_crash_armed = 0; }

void TerminalSignals::DeferStops(bool deferred) { g_stops_deferred = deferred ? 1 : 0; }

void TerminalSignals::HoldEndingSignals(bool held) {
  // The crash signals are never held: they come from this process's own
  // faults, and a held one would be a hang.
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kFatalSignals) {
    if (g_installed[sig]) sigaddset(&set, sig);
  }
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
    if (g_installed[sig]) sigaddset(&set, sig);
  }
  sigprocmask(held ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

}  // namespace vx::terminal
