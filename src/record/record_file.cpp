#include "record/record_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vx::record {

RecordFile ReadRecordFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": " + std::strerror(errno));
  RecordFile out;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      out.sessions.push_back(FromJsonLine(line));
    } catch (const BadRecord& e) {
      out.problems.push_back(path + ":" + std::to_string(number) + ": not a session record (" +
                             e.what() + ")");
    }
  }
  if (in.bad()) throw std::runtime_error(path + ": " + std::strerror(errno));
  return out;
}

}  // namespace vx::record
