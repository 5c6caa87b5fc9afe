// The whole program in a pseudo-terminal: how long until the first screen
// (the introductory help) stands on the terminal, how many bytes a key costs on the terminal line,
// how much CPU the program uses while it waits at a menu, and its first
// screen and peak memory beside `dialog --menu` in the same harness, with
// the memory map of both at their first screen (resident kilobytes by
// mapping), which shows where the difference lies.
//
// VX_BENCH_PROGRAM names the program to measure (`make bench` gives the
// product build); by default it is the build tree's own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "intro_pages.h"
#include "pty_session.h"

namespace {

using vx::e2e::PtySession;
using Clock = std::chrono::steady_clock;

// The last row of the TOP box (its footer) is drawn last of the first
// screen; the PROJECT box's footer stands on row 16.
bool TopMenuShown(const PtySession& s) {
  return s.Row(15).find("<ESC> to quit") != std::string::npos;
}
bool ProjectShown(const PtySession& s) {
  return s.Row(16).find("<ESC> to TOP") != std::string::npos;
}
bool ProjectGone(const PtySession& s) {
  return s.Row(16).find("<ESC> to TOP") == std::string::npos;
}
// The introductory help's key bar, drawn last of its page.
bool IntroShown(const PtySession& s) { return s.Row(23).find("<N>ext") != std::string::npos; }

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("the program did not reach: ") + what);
}

void PassIntro(PtySession& s) {
  const std::string why = vx::e2e::PassIntroOrSayWhy(s);
  if (!why.empty()) throw std::runtime_error(why);
  Require(s.WaitUntil([&] { return TopMenuShown(s); }), "the TOP menu");
}

// The program measured: VX_BENCH_PROGRAM, else the build tree's.
vx::e2e::SessionOptions ProgramOptions() {
  vx::e2e::SessionOptions o;
  if (const char* program = std::getenv("VX_BENCH_PROGRAM"); program && *program) {
    o.program = program;
  }
  return o;
}

void StartToFirstScreen(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    PtySession s(ProgramOptions());
    Require(s.WaitUntil([&] { return IntroShown(s); }), "the first screen");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - s.started_at()).count());
    s.Settle();
    bytes = s.bytes_received();
  }
  state.counters["first_screen_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(StartToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Bytes the terminal receives for keys at the menus. A key that changes
// nothing has no screen state to wait for, so it is sent right before
// "2" and the bytes of "2" alone are taken off.
void BytesPerKey(benchmark::State& state) {
  for (auto _ : state) {
    PtySession s(ProgramOptions());
    PassIntro(s);
    s.Settle();

    auto bytes_for = [&](const char* keys, auto reached) {
      const std::size_t before = s.bytes_received();
      s.Send(keys);
      Require(s.WaitUntil([&] { return reached(s); }), keys);
      s.Settle();
      return static_cast<double>(s.bytes_received() - before);
    };
    const double ignored_then_open = bytes_for("92", ProjectShown);
    const double back_to_top = bytes_for("\x1b", ProjectGone);
    const double open_submenu = bytes_for("2", ProjectShown);
    state.counters["ignored_key_bytes"] = ignored_then_open - open_submenu;
    state.counters["open_submenu_bytes"] = open_submenu;
    state.counters["esc_to_top_bytes"] = back_to_top;
  }
}
BENCHMARK(BytesPerKey)->Unit(benchmark::kMillisecond)->Iterations(1);

struct Usage {
  double cpu_seconds = 0;
  long wakeups = 0;  // voluntary context switches: times it slept again
};

Usage UsageOf(pid_t pid) {
  Usage u;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // Fields after the command name (which is in parentheses): the 12th and
  // 13th of them are utime and stime, in clock ticks.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 1; i <= 13 && rest >> field; ++i) {
    if (i == 12) utime = std::stol(field);
    if (i == 13) stime = std::stol(field);
  }
  u.cpu_seconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  while (std::getline(status, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) u.wakeups = std::stol(line.substr(24));
  }
  return u;
}

void IdleAtMenu(benchmark::State& state) {
  constexpr auto kIdle = std::chrono::seconds(5);
  for (auto _ : state) {
    PtySession s(ProgramOptions());
    PassIntro(s);
    s.Send("2");
    Require(s.WaitUntil([&] { return ProjectShown(s); }), "the PROJECT menu");
    s.Settle();
    const Usage before = UsageOf(s.pid());
    std::this_thread::sleep_for(kIdle);
    const Usage after = UsageOf(s.pid());
    state.SetIterationTime(std::chrono::duration<double>(kIdle).count());
    state.counters["idle_cpu_ms"] = (after.cpu_seconds - before.cpu_seconds) * 1000.0;
    state.counters["idle_wakeups"] = static_cast<double>(after.wakeups - before.wakeups);
  }
}
BENCHMARK(IdleAtMenu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

namespace {

// The peak resident memory of a running process, in kilobytes.
double PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  }
  return 0;
}

// The CPU time a running process has had, in milliseconds (the scheduler's
// own count, in nanoseconds: unlike the time to the screen, it does not
// grow when other work on the machine delays the program).
double CpuMilliseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double nanoseconds = 0;
  schedstat >> nanoseconds;
  return nanoseconds / 1e6;
}

struct FirstScreen {
  double seconds = 0;
  double peak_kb = 0;
  double cpu_ms = 0;
};

// Starts a session, waits for its first screen to stand and settle, and
// reads the peak memory then.
FirstScreen Measure(const vx::e2e::SessionOptions& options, bool (*shown)(const PtySession&),
                    const char* what) {
  PtySession s(options);
  Require(s.WaitUntil([&] { return shown(s); }), what);
  FirstScreen m;
  // From the program's start: the session's own setting up (the data
  // files copied for velthorix, none for dialog) is not the program's.
  m.seconds = std::chrono::duration<double>(Clock::now() - s.started_at()).count();
  s.Settle();
  m.peak_kb = PeakKilobytes(s.pid());
  m.cpu_ms = CpuMilliseconds(s.pid());
  return m;
}

// Resident kilobytes by mapping: a file's mappings (its code, data and
// relocations) under its name, the program's own under "(program)",
// anonymous memory under "(anonymous)", and [heap], [stack] and the like
// under their own names.
using MemoryMap = std::map<std::string, double>;

MemoryMap ResidentByMapping(pid_t pid, const std::string& program) {
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  MemoryMap map;
  std::string line, mapping;
  while (std::getline(smaps, line)) {
    // A mapping's first line: "start-end perms offset dev inode [path]".
    const auto space = line.find(' ');
    if (space != std::string::npos && line.find('-') < space &&
        line.find_first_not_of("0123456789abcdef-") == space) {
      std::istringstream fields(line);
      std::string range, perms, offset, device, inode, path;
      fields >> range >> perms >> offset >> device >> inode;
      std::getline(fields >> std::ws, path);
      if (path.empty())
        mapping = "(anonymous)";
      else if (path == program)
        mapping = "(program)";
      else
        mapping = std::filesystem::path(path).filename().string();
      continue;
    }
    if (line.rfind("Rss:", 0) == 0) map[mapping] += std::stod(line.substr(4));
  }
  return map;
}

MemoryMap FirstScreenMap(const vx::e2e::SessionOptions& options, bool (*shown)(const PtySession&),
                         const char* what) {
  PtySession s(options);
  Require(s.WaitUntil([&] { return shown(s); }), what);
  s.Settle();
  return ResidentByMapping(s.pid(), std::filesystem::canonical(options.program).string());
}

// Both maps side by side, the largest mappings first, then the totals.
void PrintMaps(const MemoryMap& ours, const MemoryMap& theirs) {
  std::set<std::string> names;
  for (const auto* map : {&ours, &theirs}) {
    for (const auto& entry : *map) names.insert(entry.first);
  }
  std::vector<std::pair<double, std::string>> rows;
  for (const auto& name : names) {
    const double a = ours.count(name) ? ours.at(name) : 0;
    const double b = theirs.count(name) ? theirs.at(name) : 0;
    rows.emplace_back(std::max(a, b), name);
  }
  std::sort(rows.rbegin(), rows.rend());
  std::printf("\nResident memory at the first screen, kB by mapping\n");
  std::printf("%-28s %10s %10s %10s\n", "mapping", "velthorix", "dialog", "difference");
  double total_ours = 0, total_theirs = 0;
  for (const auto& [largest, name] : rows) {
    const double a = ours.count(name) ? ours.at(name) : 0;
    const double b = theirs.count(name) ? theirs.at(name) : 0;
    total_ours += a;
    total_theirs += b;
    std::printf("%-28s %10.0f %10.0f %+10.0f\n", name.c_str(), a, b, a - b);
  }
  std::printf("%-28s %10.0f %10.0f %+10.0f\n\n", "total", total_ours, total_theirs,
              total_ours - total_theirs);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bool DialogMenuShown(const PtySession& s) {
  for (int row = 1; row <= s.rows(); ++row) {
    if (s.Row(row).find("<Cancel>") != std::string::npos) return true;
  }
  return false;
}

// The program and `dialog --menu` (a menu of the TOP menu's four entries)
// started turn about in the same 80 x 25 pseudo-terminal harness, so that
// both meet the same machine load; the medians of each are compared: the
// time from the start to the first screen, the peak memory then, and the
// CPU time used by then.
void BesideDialog(benchmark::State& state) {
  const std::string dialog = "/usr/bin/dialog";
  if (!std::filesystem::exists(dialog)) {
    state.SkipWithError("dialog is not installed (make test installs it)");
    return;
  }
  vx::e2e::SessionOptions menu;
  menu.program = dialog;
  menu.data_files = std::vector<std::string>{};
  menu.arguments = {"--menu", "TOP",     "15", "40",    "4", "1",   "Main",
                    "2",      "Project", "3",  "Units", "4", "Help"};
  constexpr int kRuns = 21;
  std::vector<double> ours_s, theirs_s, ours_kb, theirs_kb, ours_cpu, theirs_cpu;
  for (auto _ : state) {
    for (int i = 0; i < kRuns; ++i) {
      const FirstScreen ours = Measure(ProgramOptions(), IntroShown, "the first screen");
      const FirstScreen theirs = Measure(menu, DialogMenuShown, "dialog's menu");
      ours_s.push_back(ours.seconds);
      theirs_s.push_back(theirs.seconds);
      ours_kb.push_back(ours.peak_kb);
      theirs_kb.push_back(theirs.peak_kb);
      ours_cpu.push_back(ours.cpu_ms);
      theirs_cpu.push_back(theirs.cpu_ms);
    }
  }
  const double t_ours = Median(ours_s), t_theirs = Median(theirs_s);
  const double m_ours = Median(ours_kb), m_theirs = Median(theirs_kb);
  state.counters["first_screen_ms"] = t_ours * 1000;
  state.counters["dialog_first_screen_ms"] = t_theirs * 1000;
  state.counters["first_screen_ratio"] = t_theirs > 0 ? t_ours / t_theirs : 0;
  state.counters["peak_kb"] = m_ours;
  state.counters["dialog_peak_kb"] = m_theirs;
  state.counters["peak_memory_ratio"] = m_theirs > 0 ? m_ours / m_theirs : 0;
  const double c_ours = Median(ours_cpu), c_theirs = Median(theirs_cpu);
  state.counters["cpu_to_first_screen_ms"] = c_ours;
  state.counters["dialog_cpu_to_first_screen_ms"] = c_theirs;
  state.counters["cpu_ratio"] = c_theirs > 0 ? c_ours / c_theirs : 0;
  PrintMaps(FirstScreenMap(ProgramOptions(), IntroShown, "the first screen"),
            FirstScreenMap(menu, DialogMenuShown, "dialog's menu"));
}
BENCHMARK(BesideDialog)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
