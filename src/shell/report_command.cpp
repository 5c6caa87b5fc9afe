#include "shell/report_command.h"

#include <stdexcept>

#include "record/record_file.h"
#include "record/report_page.h"

namespace vx::shell {

int PrintReport(const std::string& path, int last, std::string& out, std::string& err) {
  try {
    const record::RecordFile file = record::ReadRecordFile(path);
    for (const auto& problem : file.problems) err += "velthorix: " + problem + '\n';
    record::WriteReport(out, file.sessions, last);
    return file.problems.empty() ? 0 : 1;
  } catch (const std::runtime_error& e) {
    err += std::string("velthorix: ") + e.what() + '\n';
    return 1;
  }
}

}  // namespace vx::shell
