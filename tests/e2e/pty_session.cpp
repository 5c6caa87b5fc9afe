#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "text/cp437.h"

namespace vx::e2e {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const char* const kDataDir = VX_DATA_DIR;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string MakeRunDirectory(const std::vector<std::string>& files) {
  std::string pattern = (fs::temp_directory_path() / "vx-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp");
  for (const auto& name : files) {
    fs::copy_file(fs::path(kDataDir) / name, fs::path(pattern) / name);
  }
  return pattern;
}

int OpenPidFd(pid_t pid) {
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) Fail("pidfd_open");
  return fd;
}

ExitStatus StatusFrom(int raw) {
  ExitStatus s;
  if (WIFEXITED(raw)) {
    s.exited = true;
    s.code = WEXITSTATUS(raw);
  } else if (WIFSIGNALED(raw)) {
    s.signal = WTERMSIG(raw);
  }
  return s;
}

// The child's side of a run: the directory, a plain environment, no core
// files, then the program.
[[noreturn]] void ExecProgram(const std::string& dir, const SessionOptions& options) {
  if (chdir(dir.c_str()) != 0) _exit(126);
  setenv("TERM", options.term.c_str(), 1);
  setenv("LANG", options.locale.c_str(), 1);
  setenv("LC_ALL", options.locale.c_str(), 1);
  unsetenv("LINES");
  unsetenv("COLUMNS");
  unsetenv("VELTHORIX_DATA");
  unsetenv("NO_COLOR");
  unsetenv("VELTHORIX_RECORD");
  for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
  // Under the sanitizers: a known leak inside ncurses is not the program's.
  setenv("LSAN_OPTIONS", "suppressions=" VX_LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  std::vector<char*> argv{const_cast<char*>(options.program.c_str())};
  for (const auto& a : options.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(options.program.c_str(), argv.data());
  _exit(127);
}

int ColourIndex(const VTermColor& c) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return -2;  // a direct RGB colour: not one the program uses
}

}  // namespace

struct VTermHooks {
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* s = static_cast<PtySession*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) {
      s->alternate_screen_ = value->boolean;
      s->alternate_screen_used_ = s->alternate_screen_used_ || value->boolean;
    }
    if (prop == VTERM_PROP_CURSORVISIBLE) s->cursor_visible_ = value->boolean;
    return 1;
  }
  // Answers to the program's queries (cursor position, device attributes)
  // go back to it, as from a real terminal.
  static void Reply(const char* bytes, std::size_t length, void* user) {
    auto* s = static_cast<PtySession*>(user);
    if (s->master_ >= 0) {
      [[maybe_unused]] const auto n = write(s->master_, bytes, length);
    }
  }
};

namespace {
const VTermScreenCallbacks kScreenCallbacks = {nullptr, nullptr, nullptr, VTermHooks::SetTermProp,
                                               nullptr, nullptr, nullptr, nullptr};
}  // namespace

std::string ProgramPath() { return VX_PROGRAM; }
std::string ProbePath() { return VX_PROBE; }

std::vector<std::string> BuiltDataFiles() {
  std::vector<std::string> out;
  for (const char* name : {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT", "VX100D.HLP"}) {
    if (fs::exists(fs::path(kDataDir) / name)) out.emplace_back(name);
  }
  return out;
}

std::string ExitStatus::Describe() const {
  if (exited) return "exited with status " + std::to_string(code);
  if (signal) return std::string("killed by signal ") + strsignal(signal);
  return "still running";
}

std::string Pad(std::string_view utf8, int width) {
  int count = 0;
  for (unsigned char c : utf8) count += (c & 0xc0) != 0x80;
  std::string out(utf8);
  if (count < width) out.append(static_cast<std::size_t>(width - count), ' ');
  return out;
}

PtySession::PtySession(SessionOptions options) : columns_(options.columns), rows_(options.rows) {
  directory_ = MakeRunDirectory(options.data_files.value_or(BuiltDataFiles()));
  if (options.prepare) options.prepare(directory_);

  vt_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &VTermHooks::Reply, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows_);
  ws.ws_col = static_cast<unsigned short>(columns_);
  started_at_ = std::chrono::steady_clock::now();
  pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ < 0) Fail("forkpty");
  if (pid_ == 0) ExecProgram(directory_, options);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  pidfd_ = OpenPidFd(pid_);
}

PtySession::~PtySession() {
  if (!status_) {
    kill(pid_, SIGKILL);
    int raw = 0;
    waitpid(pid_, &raw, 0);
  }
  if (master_ >= 0) close(master_);
  if (pidfd_ >= 0) close(pidfd_);
  vterm_free(vt_);
  std::error_code ignored;
  fs::remove_all(directory_, ignored);
}

void PtySession::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto n = write(master_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("writing to the terminal");
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PtySession::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(vt_, rows, columns);
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(columns);
  if (ioctl(master_, TIOCSWINSZ, &ws) != 0) Fail("TIOCSWINSZ");
}

void PtySession::Signal(int signal_number) {
  if (kill(pid_, signal_number) != 0) Fail("kill");
}

void PtySession::Scribble(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
}

void PtySession::CloseTerminal() {
  close(master_);
  master_ = -1;
  output_ended_ = true;
}

bool PtySession::Pump(Clock::time_point until) {
  if (output_ended_) return false;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
  pollfd pfd{master_, POLLIN, 0};
  const int ready = poll(&pfd, 1, static_cast<int>(std::max<long>(0, left.count())));
  if (ready < 0 && errno != EINTR) Fail("poll");
  if (ready <= 0) return true;
  char buffer[8192];
  const auto n = read(master_, buffer, sizeof buffer);
  if (n > 0) {
    bytes_received_ += static_cast<std::size_t>(n);
    output_.append(buffer, static_cast<std::size_t>(n));
    vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
    return true;
  }
  if (n < 0 && errno == EINTR) return true;
  output_ended_ = true;  // EIO: no process holds the terminal any more
  return false;
}

bool PtySession::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto until = Clock::now() + deadline;
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= until) return false;
    if (!Pump(until)) return done();
  }
}

std::optional<ExitStatus> PtySession::WaitForExit(std::chrono::milliseconds deadline) {
  if (status_) return status_;
  const auto until = Clock::now() + deadline;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    pollfd fds[2] = {{pidfd_, POLLIN, 0}, {output_ended_ ? -1 : master_, POLLIN, 0}};
    const int ready = poll(fds, 2, static_cast<int>(std::max<long>(0, left.count())));
    if (ready < 0 && errno != EINTR) Fail("poll");
    if (ready == 0) return std::nullopt;
    if (fds[1].revents) Pump(Clock::now());
    if (fds[0].revents & POLLIN) break;
  }
  int raw = 0;
  if (waitpid(pid_, &raw, 0) != pid_) Fail("waitpid");
  status_ = StatusFrom(raw);
  // What the program wrote last is still in the terminal's buffer.
  while (Pump(Clock::now() + 100ms)) {}
  return status_;
}

void PtySession::Settle(std::chrono::milliseconds quiet) {
  for (;;) {
    const std::size_t before = bytes_received_;
    if (!Pump(Clock::now() + quiet)) return;
    if (bytes_received_ == before) return;
  }
}

ScreenCell PtySession::CellAt(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  ScreenCell out;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) {
    out.text += text::EncodeUtf8(cell.chars[i]);
  }
  if (out.text.empty()) out.text = " ";
  out.foreground = ColourIndex(cell.fg);
  out.background = ColourIndex(cell.bg);
  out.reverse = cell.attrs.reverse;
  out.bold = cell.attrs.bold;
  return out;
}

std::string PtySession::Row(int row) const {
  std::string out;
  for (int c = 1; c <= columns_; ++c) out += CellAt(row, c).text;
  return out;
}

std::string PtySession::Colours(int row) const {
  std::string out;
  for (int c = 1; c <= columns_; ++c) {
    const ScreenCell cell = CellAt(row, c);
    int fg = cell.foreground < 0 ? 7 : cell.foreground;
    int bg = cell.background < 0 ? 0 : cell.background;
    if (cell.reverse) std::swap(fg, bg);
    if (fg == 0 && bg == 7)
      out += 'R';
    else if (fg == 7 && bg == 0)
      out += '.';
    else if (fg == 0 && bg == 0)
      out += ' ';
    else
      out += '?';
  }
  return out;
}

std::pair<int, int> PtySession::cursor_position() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return {pos.row + 1, pos.col + 1};
}

bool PtySession::in_shell_mode() const {
  // The master side reports the terminal's mode as the program set it.
  termios mode{};
  if (master_ < 0 || tcgetattr(master_, &mode) != 0) return false;
  return (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
}

std::string PtySession::Dump() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d |", r);
    out += number + Row(r) + "|\n";
  }
  return out;
}

PlainRun RunWithoutTerminal(std::chrono::milliseconds deadline) {
  return RunWithoutTerminal(SessionOptions{}, deadline);
}

PlainRun RunWithoutTerminal(const SessionOptions& options, std::chrono::milliseconds deadline) {
  const std::string dir = MakeRunDirectory(options.data_files.value_or(BuiltDataFiles()));
  if (options.prepare) options.prepare(dir);
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) Fail("pipe");
  const pid_t pid = fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    close(out_pipe[0]);
    close(err_pipe[0]);
    ExecProgram(dir, options);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  PlainRun run;
  const auto until = Clock::now() + deadline;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open_pipes = 2;
  while (open_pipes > 0 && Clock::now() < until) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (poll(fds, 2, static_cast<int>(std::max<long>(0, left.count()))) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !fds[i].revents) continue;
      char buffer[4096];
      const auto n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  if (open_pipes > 0) kill(pid, SIGKILL);  // it outlived the deadline
  for (auto& f : fds) {
    if (f.fd >= 0) close(f.fd);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  run.status = StatusFrom(raw);
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return run;
}

}  // namespace vx::e2e
