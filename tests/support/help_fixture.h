// A help file made for one test: topics written with CR LF line ends into
// VX100D.HLP in a fresh temporary directory, with the position of each
// topic's title line recorded as the viewer's topic table expects it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "os/printer.h"
#include "support/harness.h"

namespace vx::test {

class HelpFixture {
 public:
  HelpFixture();
  ~HelpFixture();
  HelpFixture(const HelpFixture&) = delete;
  HelpFixture& operator=(const HelpFixture&) = delete;

  // Adds topic `number`: its title line, its link line and its body lines;
  // the end line "{*" is added unless `end` is false.
  HelpFixture& Topic(int number, const std::string& title_line, const std::string& link_line,
                     const std::vector<std::string>& body, bool end = true);
  // Writes the help file into the directory.
  void Write() const;
  // Removes the help file.
  void RemoveFile() const;

  // Gives the program this directory as its start directory and this
  // file's topic positions, and sets up the screen as start-up leaves it.
  void Install(Harness& h) const;

  const std::string& dir() const { return dir_; }
  const std::array<int, 35>& offsets() const { return offsets_; }

 private:
  std::string dir_;
  std::string bytes_;
  std::array<int, 35> offsets_{};
};

// A printer that records what it is sent, or fails with `fail_with`.
struct FakePrinter : os::Printer {
  std::vector<std::string> lines;
  int form_feeds = 0;
  int fail_with = 0;  // an error number, 0 for none

  void SendLine(std::string_view line) override;
  void SendFormFeed() override;
};

}  // namespace vx::test
