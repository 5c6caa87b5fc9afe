#include "support/help_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "os/device_error.h"
#include "screen/menu_box.h"

namespace vx::test {

HelpFixture::HelpFixture() {
  char pattern[] = "/tmp/vx_help_XXXXXX";
  if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "cannot make a temporary directory";
  dir_ = pattern;
  // Something before the first topic, which the viewer never reads.
  bytes_ = "help file for a test\r\n";
}

HelpFixture::~HelpFixture() {
  RemoveFile();
  rmdir(dir_.c_str());
}

HelpFixture& HelpFixture::Topic(int number, const std::string& title_line,
                                const std::string& link_line, const std::vector<std::string>& body,
                                bool end) {
  bytes_ += "@topic " + std::to_string(number) + "\r\n";
  offsets_.at(number) = static_cast<int>(bytes_.size()) + 1;
  bytes_ += title_line + "\r\n" + link_line + "\r\n";
  for (const auto& line : body) bytes_ += line + "\r\n";
  if (end) bytes_ += "{*\r\n";
  return *this;
}

void HelpFixture::Write() const {
  std::ofstream out(dir_ + "/VX100D.HLP", std::ios::binary);
  out << bytes_;
}

void HelpFixture::RemoveFile() const { unlink((dir_ + "/VX100D.HLP").c_str()); }

void HelpFixture::Install(Harness& h) const {
  Write();
  h.SetUpScreen();
  h.program.shell.ProgramDir = dir_;
  h.program.help.HelpTopicOffsets = offsets_;
}

void FakePrinter::SendLine(std::string_view line) {
  if (fail_with) throw os::DeviceError(fail_with, "printer");
  lines.emplace_back(line);
}

void FakePrinter::SendFormFeed() {
  if (fail_with) throw os::DeviceError(fail_with, "printer");
  ++form_feeds;
}

}  // namespace vx::test
