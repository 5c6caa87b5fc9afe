// A stand-in command interpreter for the tests. It writes what it was
// started with (its argument count and the SigIgn and SigBlk lines of its
// status) to the file named by VX_STAND_IN_REPORT, sends its parent the
// interrupt, quit and stop signals a terminal would send the whole
// process group, stops itself, and once resumed writes "resumed".
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char**) {
  const char* report_path = std::getenv("VX_STAND_IN_REPORT");
  if (!report_path) return 2;
  std::ofstream report(report_path);
  report << "arguments " << argc - 1 << "\n";
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigIgn:", 0) == 0 || line.rfind("SigBlk:", 0) == 0) report << line << "\n";
  }
  report.flush();
  for (int s : {SIGINT, SIGQUIT, SIGTSTP}) kill(getppid(), s);
  raise(SIGSTOP);
  report << "resumed\n";
  return 0;
}
