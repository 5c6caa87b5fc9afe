// Runs the built program in a pseudo-terminal, the way a person would:
// in a directory of its data files, with a terminal type and a locale,
// fed the bytes a terminal sends for keys, its output read back through a
// terminal emulator (libvterm) into rows of text and colours. Waits poll
// the program's output against a deadline; nothing sleeps a fixed time.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace vx::e2e {

using namespace std::chrono_literals;
inline constexpr std::chrono::milliseconds kDeadline = 10s;

// The program's data files as laid beside the binary in the build tree.
std::vector<std::string> BuiltDataFiles();
// The built program, and the probe around the terminal backend alone.
std::string ProgramPath();
std::string ProbePath();

struct SessionOptions {
  std::string program = ProgramPath();
  int columns = 80;
  int rows = 25;
  std::string term = "xterm-256color";
  std::string locale = "C.UTF-8";
  // Data files (names) to copy from the build tree into the directory the
  // program starts in; by default all of them.
  std::optional<std::vector<std::string>> data_files;
  // Command-line arguments after the program's name.
  std::vector<std::string> arguments;
  // Environment variables to set; VELTHORIX_DATA, VELTHORIX_RECORD and
  // NO_COLOR are unset unless given here.
  std::vector<std::pair<std::string, std::string>> environment;
  // Run on the directory once the files are there, before the program
  // starts (to alter a data file, say).
  std::function<void(const std::string& dir)> prepare;
};

// The default options with another terminal size.
inline SessionOptions OfSize(int columns, int rows) {
  SessionOptions o;
  o.columns = columns;
  o.rows = rows;
  return o;
}

// How a process ended.
struct ExitStatus {
  bool exited = false;  // by exit(), with `code`
  int code = -1;
  int signal = 0;  // killed by this signal
  std::string Describe() const;
};

// One cell as the emulator shows it. Colours are terminal colour numbers
// (0-255) or -1 for the terminal's default colour.
struct ScreenCell {
  std::string text;  // UTF-8; a blank for an empty cell
  int foreground = -1;
  int background = -1;
  bool reverse = false;
  bool bold = false;
};

class PtySession {
 public:
  explicit PtySession(SessionOptions options = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // The directory the program runs in (already holding the data files);
  // a test may add or remove files before the program reads them.
  const std::string& directory() const { return directory_; }
  pid_t pid() const { return pid_; }
  // When the program was started (just before the fork): what start-up
  // figures count from, leaving out the session's own setting up.
  std::chrono::steady_clock::time_point started_at() const { return started_at_; }

  // Sends bytes as typed on the terminal.
  void Send(std::string_view bytes);
  // Resizes the terminal; the program gets SIGWINCH from the kernel.
  void Resize(int columns, int rows);
  void Signal(int signal_number);
  // Feeds bytes to the screen as if the terminal had received them from
  // someone else (a shell writing over the program while it is stopped).
  void Scribble(std::string_view bytes);
  // Closes the terminal's master side: a hang-up for the program.
  void CloseTerminal();

  // Reads the program's output until `done` holds or the deadline passes;
  // returns whether it held.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = kDeadline);
  // Waits for the program to end (reading its last output), and returns
  // how it ended, or nothing if it still runs at the deadline.
  std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds deadline = kDeadline);
  // Reads whatever output comes until the line stays quiet for `quiet`.
  void Settle(std::chrono::milliseconds quiet = 200ms);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  ScreenCell CellAt(int row, int column) const;  // 1-based
  std::string Row(int row) const;                // the whole row, UTF-8
  // A row's colours as one code a cell: 'R' black on light grey or
  // reverse video, '.' light grey on black, ' ' black on black, '?' else.
  std::string Colours(int row) const;
  std::string Dump() const;  // every row, numbered
  bool alternate_screen() const { return alternate_screen_; }
  // Whether the program ever switched to the alternate screen.
  bool alternate_screen_used() const { return alternate_screen_used_; }
  // Whether the terminal is in the mode a shell expects: lines edited by
  // the terminal and typed characters echoed.
  bool in_shell_mode() const;
  bool cursor_visible() const { return cursor_visible_; }
  // The cursor's row and column, 1-based.
  std::pair<int, int> cursor_position() const;
  // Bytes the program has written to the terminal so far.
  std::size_t bytes_received() const { return bytes_received_; }
  // Every byte the program (and its children) wrote to the terminal.
  const std::string& output() const { return output_; }

 private:
  // Reads output once, waiting until `until` at most; false at the end of
  // output (the program and all its children have let go of the terminal).
  bool Pump(std::chrono::steady_clock::time_point until);
  friend struct VTermHooks;

  std::string directory_;
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point started_at_;
  int master_ = -1;
  int pidfd_ = -1;
  bool output_ended_ = false;
  std::optional<ExitStatus> status_;
  int columns_, rows_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool alternate_screen_ = false;
  bool alternate_screen_used_ = false;
  bool cursor_visible_ = true;
  std::size_t bytes_received_ = 0;
  std::string output_;
};

// Runs the program with standard input from /dev/null and standard output
// and error to pipes, in a directory of the data files.
struct PlainRun {
  ExitStatus status;
  std::string out, err;
};
PlainRun RunWithoutTerminal(std::chrono::milliseconds deadline = kDeadline);
PlainRun RunWithoutTerminal(const SessionOptions& options,
                            std::chrono::milliseconds deadline = kDeadline);

// Text padded with blanks to `width` characters (counting UTF-8).
std::string Pad(std::string_view utf8, int width);

}  // namespace vx::e2e
