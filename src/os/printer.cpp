#include "os/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>

#include "os/child_process.h"
#include "os/device_error.h"
#include "os/unique_fd.h"
#include "text/cp437.h"

extern char** environ;

namespace vx::os {

namespace {

constexpr const char* kDevice = "printer";

// A pipe whose ends close on exec; the child gets its end through dup2.
struct Pipe {
  UniqueFd read, write;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw DeviceError(err::DeviceIO, kDevice);
    read.reset(fds[0]);
    write.reset(fds[1]);
  }
};

// Writes all of `data` to `fd`. A reader that has gone away (the spooler
// gave up early) is not an error here: its exit status tells why. SIGPIPE
// is held back meanwhile so that it cannot end the program.
void WriteAll(int fd, std::string_view data) {
  sigset_t pipe_signal, previous_mask, pending;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigprocmask(SIG_BLOCK, &pipe_signal, &previous_mask);
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;

  bool broken = false;
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      broken = errno == EPIPE;
      break;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  if (broken && !was_pending) {
    const timespec no_wait{};
    sigtimedwait(&pipe_signal, nullptr, &no_wait);  // drop our own SIGPIPE
  }
  sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
}

using Clock = std::chrono::steady_clock;

// Waits for the spooler process to end, collecting the first few
// kilobytes of what it says on `errors`; false when the deadline passed
// first. The process is watched, not the pipe: a background child that
// it left holding the pipe open does not keep a finished job waiting.
// Without a process descriptor (an old kernel) the end of the pipe is
// taken for the end of the process.
bool WaitForEndBefore(pid_t pid, int errors, Clock::time_point deadline, std::string& out,
                      int& status) {
  const UniqueFd process(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  char buffer[512];
  pollfd watched[2] = {{process.get(), POLLIN, 0}, {errors, POLLIN, 0}};
  for (;;) {
    const bool ended = watched[0].fd >= 0 ? (watched[0].revents & POLLIN) != 0 : watched[1].fd < 0;
    if (ended) {
      while (waitpid(pid, &status, 0) < 0) {
        if (errno == EINTR) continue;
        status = -1;  // no status to be had: taken for a failure
        return true;
      }
      // What it said last is already in the pipe; take it without waiting.
      if (watched[1].fd >= 0 && fcntl(errors, F_SETFL, O_NONBLOCK) == 0) {
        ssize_t n;
        while ((n = read(errors, buffer, sizeof buffer)) > 0 && out.size() < 4096) {
          out.append(buffer, static_cast<std::size_t>(n));
        }
      }
      return true;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    const int ready = poll(watched, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return false;
    if (watched[1].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t n = read(errors, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0)
        watched[1].fd = -1;  // the pipe ended; poll skips it now
      else if (out.size() < 4096)
        out.append(buffer, static_cast<std::size_t>(n));
    }
  }
}

// The environment for the spooler: ours, with its messages in the C locale
// so that they can be told apart.
std::vector<std::string> SpoolerEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    if (std::strncmp(*e, "LC_ALL=", 7) != 0) env.emplace_back(*e);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

// Starts the spooler with `job` on its standard input, waits for it and
// maps its failure to an error number. A spooler that has not finished
// within `timeout` is stopped, and the page fails with "Device timeout"
// rather than leaving the program waiting for ever.
void Submit(std::vector<std::string> command, const std::string& job,
            std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  Pipe input, errors;

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input.read.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, errors.write.get(), STDERR_FILENO);

  const CleanSpawnAttributes attributes;
  std::vector<std::string> env = SpoolerEnvironment();
  std::vector<char*> argv = ExecPointers(command);
  std::vector<char*> envp = ExecPointers(env);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, argv[0], &files, attributes.get(), argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) throw DeviceError(err::DeviceUnavailable, command[0]);

  input.read.reset();
  errors.write.reset();
  WriteAll(input.write.get(), job);
  input.write.reset();
  std::string message;
  int status = 0;
  if (!WaitForEndBefore(pid, errors.read.get(), deadline, message, status)) {
    kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    throw DeviceError(err::DeviceTimeout, command[0]);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  // A shell-style 127 is a command that could not be run at all.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    throw DeviceError(err::DeviceUnavailable, command[0], message);
  }
  throw DeviceError(SpoolerFailureNumber(message), command[0], message);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

SpoolerPrinter::SpoolerPrinter() : SpoolerPrinter({"lp", "-t", "Velthorix help"}) {}

SpoolerPrinter::SpoolerPrinter(std::vector<std::string> command, std::chrono::milliseconds timeout)
    : command_(std::move(command)), timeout_(timeout) {}

void SpoolerPrinter::SendLine(std::string_view line) {
  for (unsigned char c : line) job_ += c == 0 ? std::string(" ") : text::Cp437ToUtf8(c);
  job_ += '\n';
}

void SpoolerPrinter::SendFormFeed() {
  job_ += '\f';  // a line end after it would make the spooler eject a blank sheet
  std::string job;
  job.swap(job_);  // a failed page is not sent again with the next one
  Submit(command_, job, timeout_);
}

int SpoolerFailureNumber(std::string_view message) {
  // CUPS lp: "No default destination.", "The printer or class does not
  // exist.", "scheduler not responding."
  const bool no_printer = Contains(message, "No default destination") ||
                          Contains(message, "does not exist") ||
                          Contains(message, "not responding");
  return no_printer ? err::DeviceUnavailable : err::DeviceFault;
}

}  // namespace vx::os
