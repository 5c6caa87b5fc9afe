// A stand-in for the print spooler's `lp` command, found first on PATH
// while the object lives.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace vx::e2e {

// A temporary directory put first on PATH, holding a stand-in `lp`
// with the given shell body (none when empty).
struct StandInSpooler {
  std::string dir;
  std::string old_path;

  explicit StandInSpooler(const std::string& body) {
    char pattern[] = "/tmp/vx_lp_XXXXXX";
    dir = mkdtemp(pattern);
    if (!body.empty()) {
      std::ofstream(dir + "/lp") << "#!/bin/sh\n" << body << "\n";
      chmod((dir + "/lp").c_str(), 0755);
    }
    old_path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (dir + ":" + old_path).c_str(), 1);
  }
  ~StandInSpooler() {
    setenv("PATH", old_path.c_str(), 1);
    unlink((dir + "/lp").c_str());
    unlink((dir + "/job").c_str());
    rmdir(dir.c_str());
  }
  std::string Job() const {
    std::ifstream in(dir + "/job", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

}  // namespace vx::e2e
