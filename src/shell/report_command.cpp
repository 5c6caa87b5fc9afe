#include "shell/report_command.h"

#include <deque>

#include "os/error_output.h"
#include "record/describe_session.h"
#include "record/record_file.h"
#include "record/report_page.h"
#include "shell/command_line.h"

namespace vx::shell {

namespace {

// Texts from a record may hold any bytes; none reaches a terminal or a
// printer as a control.
void MakePrintable(record::SessionRecord& r) {
  record::ForEachText(r, [](std::string& text) { text = os::ShowControlBytes(text); });
}

}  // namespace

int PrintReport(const std::string& path, int last, const TextSink& out, const TextSink& err) {
  bool problems = false;
  bool written = true;
  bool first_page = true;
  std::deque<record::SessionRecord> kept;  // with --last: at most `last`
  const auto page = [&](const record::SessionRecord& r) {
    std::string text = first_page ? "" : "\f";
    first_page = false;
    record::WriteReportPage(text, r);
    written = out(text) && written;
  };
  const auto problem = [&](const std::string& what) {
    problems = true;
    err("velthorix: " + os::ShowControlBytes(what) + '\n');
  };
  try {
    record::ReadRecords(
        path,
        [&](record::SessionRecord&& r) {
          MakePrintable(r);
          if (last <= 0) {
            page(r);
            return;
          }
          kept.push_back(std::move(r));
          if (kept.size() > static_cast<std::size_t>(last)) kept.pop_front();
        },
        problem, record::RecordedComplaintProblem);
  } catch (const record::RecordFileUnreadable& e) {
    err("velthorix: " + os::ShowControlBytes(e.what()) + '\n');
    return exit_status::DataOrDevice;
  }
  for (const auto& r : kept) page(r);
  return !problems && written ? exit_status::Ok : 1;
}

int PrintReport(const std::string& path, int last, std::string& out, std::string& err) {
  return PrintReport(
      path, last,
      [&](std::string_view text) {
        out += text;
        return true;
      },
      [&](std::string_view text) {
        err += text;
        return true;
      });
}

}  // namespace vx::shell
