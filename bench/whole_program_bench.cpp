// The whole program in a pseudo-terminal: how long until the first screen
// (the introductory help) stands on the terminal, how many bytes a key costs on the terminal line,
// and how much CPU the program uses while it waits at a menu.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "intro_pages.h"
#include "pty_session.h"

namespace {

using vx::e2e::PtySession;
using Clock = std::chrono::steady_clock;

// The last row of the TOP box (its footer) is drawn last of the first
// screen; the PROJECT box's footer stands on row 16.
bool TopMenuShown(const PtySession& s) { return s.Row(15).find("<ESC> to quit") != std::string::npos; }
bool ProjectShown(const PtySession& s) { return s.Row(16).find("<ESC> to TOP") != std::string::npos; }
bool ProjectGone(const PtySession& s) { return s.Row(16).find("<ESC> to TOP") == std::string::npos; }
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

void StartToFirstScreen(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    PtySession s;
    Require(s.WaitUntil([&] { return IntroShown(s); }), "the first screen");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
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
    PtySession s;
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
    PtySession s;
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
