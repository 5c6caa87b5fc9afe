#include "os/command_shell.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "os/child_process.h"
#include "os/device_error.h"
#include "os/unique_fd.h"

extern char** environ;

namespace vx::os {

namespace {

// Interpreters that know nothing of EXIT learn it from a few start-up
// commands, fed to them through a pipe on this descriptor. The commands
// close it first, so nothing the user runs inherits it, and then read the
// user's own start-up file as the interpreter would have.
constexpr int kStartupDescriptor = 9;
constexpr const char* kStartupPath = "/dev/fd/9";
constexpr const char* kUserEnvVariable = "VELTHORIX_USER_ENV";

// bash reads these in place of ~/.bashrc (--rcfile).
constexpr std::string_view kBashStartup =
    "exec 9<&-\n"
    "EXIT() { exit \"$@\"; }\n"
    "if [ -f ~/.bashrc ]; then . ~/.bashrc; fi\n";

// Other sh-family interpreters read the file named by ENV when
// interactive; the user's own ENV, if any, is put back and read.
constexpr std::string_view kPosixStartup =
    "exec 9<&-\n"
    "EXIT() { exit \"$@\"; }\n"
    "if [ -n \"${VELTHORIX_USER_ENV+set}\" ]; then\n"
    "  ENV=$VELTHORIX_USER_ENV; unset VELTHORIX_USER_ENV\n"
    "  if [ -r \"$ENV\" ]; then . \"$ENV\"; fi\n"
    "else\n"
    "  unset ENV\n"
    "fi\n";

enum class Family { Bash, Posix, Other };

Family FamilyOf(std::string_view path) {
  const auto slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name == "bash" || name == "rbash") return Family::Bash;
  for (std::string_view posix :
       {"sh", "dash", "ash", "ksh", "ksh93", "mksh", "pdksh", "oksh", "loksh", "posh", "yash"}) {
    if (name == posix) return Family::Posix;
  }
  return Family::Other;
}

std::string ShellPath() {
  const char* shell = std::getenv("SHELL");
  return shell && *shell ? shell : "/bin/sh";
}

[[noreturn]] void Fail(int errno_value, const std::string& where) {
  throw DeviceError(ErrorNumberFromErrno(errno_value), where);
}

// A pipe holding `text`, its write end closed; the read end is returned,
// numbered above the start-up descriptor and closed on exec.
int PipeHolding(std::string_view text) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) Fail(errno, "pipe");
  UniqueFd read_end(ends[0]);
  {
    UniqueFd write_end(ends[1]);
    while (!text.empty()) {
      const ssize_t n = write(write_end.get(), text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) Fail(errno, "pipe");
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  const int fd = fcntl(read_end.get(), F_DUPFD_CLOEXEC, kStartupDescriptor + 1);
  if (fd < 0) Fail(errno, "pipe");
  return fd;
}

std::vector<std::string> ChildEnvironment(Family family) {
  std::vector<std::string> env;
  const std::string user_env_prefix = std::string(kUserEnvVariable) + "=";
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view e(*entry);
    if (family == Family::Posix && (e.starts_with("ENV=") || e.starts_with(user_env_prefix))) {
      continue;
    }
    env.emplace_back(e);
  }
  if (family == Family::Posix) {
    if (const char* user_env = std::getenv("ENV")) env.push_back(user_env_prefix + user_env);
    env.push_back(std::string("ENV=") + kStartupPath);
  }
  return env;
}

// While the interpreter runs, the terminal's interrupt, quit and stop
// keys are meant for it; this process, in the same process group, lets
// them pass. Signals that arrived meanwhile are discarded, then the
// previous actions come back.
class TerminalSignalsIgnored {
 public:
  TerminalSignalsIgnored() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      sigaction(kSignals[i], &Ignore(), &saved_[i]);
    }
  }
  ~TerminalSignalsIgnored() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      sigaction(kSignals[i], &Ignore(), nullptr);  // drops one still pending
      sigaction(kSignals[i], &saved_[i], nullptr);
    }
  }
  TerminalSignalsIgnored(const TerminalSignalsIgnored&) = delete;
  TerminalSignalsIgnored& operator=(const TerminalSignalsIgnored&) = delete;

 private:
  static constexpr std::array<int, 3> kSignals{SIGINT, SIGQUIT, SIGTSTP};
  static const struct sigaction& Ignore() {
    static const struct sigaction kIgnore = [] {
      struct sigaction a {};
      a.sa_handler = SIG_IGN;
      sigemptyset(&a.sa_mask);
      return a;
    }();
    return kIgnore;
  }
  std::array<struct sigaction, kSignals.size()> saved_{};
};

// An interpreter with job control moves the terminal to a process group
// of its own and gives it back when it ends; if it died without doing
// so, the terminal is taken back here.
class ForegroundKept {
 public:
  ForegroundKept()
      : was_foreground_(isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp()) {}
  ~ForegroundKept() {
    if (!was_foreground_ || tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
    sigset_t ttou, previous;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &previous);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigprocmask(SIG_SETMASK, &previous, nullptr);
  }
  ForegroundKept(const ForegroundKept&) = delete;
  ForegroundKept& operator=(const ForegroundKept&) = delete;

 private:
  bool was_foreground_;
};

// Starts the interpreter with default signal actions and nothing blocked;
// it is started directly, never through another interpreter.
pid_t Spawn(const std::string& shell, Family family, int startup_fd) {
  std::vector<std::string> args{shell};
  if (family == Family::Bash) args.insert(args.end(), {"--rcfile", kStartupPath, "-i"});
  if (family == Family::Posix) args.push_back("-i");
  std::vector<std::string> env = ChildEnvironment(family);
  std::vector<char*> argv = ExecPointers(args);
  std::vector<char*> envp = ExecPointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (startup_fd >= 0) posix_spawn_file_actions_adddup2(&actions, startup_fd, kStartupDescriptor);

  const CleanSpawnAttributes attributes;
  pid_t pid = -1;
  const bool search_path = shell.find('/') == std::string::npos;
  const int rc = (search_path ? posix_spawnp : posix_spawn)(
      &pid, shell.c_str(), &actions, attributes.get(), argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) Fail(rc, shell);
  return pid;
}

void WaitForEnd(pid_t pid) {
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WUNTRACED);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return;
    // Stopped without job control to bring it back: carry on, or the
    // user would be left with neither the interpreter nor the program.
    if (WIFSTOPPED(status)) {
      kill(pid, SIGCONT);
      continue;
    }
    return;
  }
}

}  // namespace

void RunInteractiveShell() {
  const std::string shell = ShellPath();
  const Family family = FamilyOf(shell);
  UniqueFd startup(family == Family::Bash    ? PipeHolding(kBashStartup)
                   : family == Family::Posix ? PipeHolding(kPosixStartup)
                                             : -1);
  ForegroundKept foreground;
  TerminalSignalsIgnored signals;
  WaitForEnd(Spawn(shell, family, startup.get()));
}

}  // namespace vx::os
