#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx::shell {
namespace {

using Action = CommandLine::Action;

CommandLine Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "velthorix");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return ParseCommandLine(static_cast<int>(words.size()), argv.data());
}

TEST(CommandLine, ReadsTheOptionsAndRefusesAnythingElse) {
  struct Case {
    std::vector<std::string> words;
    Action action;
    std::optional<std::string> data_dir;
    std::string error;
  };
  const Case cases[] = {
      {{}, Action::Run, {}, ""},
      {{"--data-dir", "/srv/vx"}, Action::Run, "/srv/vx", ""},
      {{"--data-dir=data"}, Action::Run, "data", ""},
      {{"--help"}, Action::Help, {}, ""},
      {{"--version", "--data-dir", "d"}, Action::Version, "d", ""},
      {{"--vers"}, Action::Version, {}, ""},  // an unambiguous abbreviation
      {{"--help", "--version"}, Action::Help, {}, ""},
      {{"--colour"}, Action::BadUsage, {}, "unknown option '--colour'"},
      {{"-hx"}, Action::BadUsage, {}, "unknown option '-h'"},
      {{"--data-dir"}, Action::BadUsage, {}, "option '--data-dir' needs a directory"},
      {{"--help=yes"}, Action::BadUsage, {}, "option '--help=yes' takes no value"},
      {{"Q.DAT"}, Action::BadUsage, {}, "unexpected argument 'Q.DAT'"},
  };
  for (const auto& c : cases) {
    const CommandLine line = Parse(c.words);
    const std::string shown = c.words.empty() ? "(none)" : c.words[0];
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.data_dir, c.data_dir) << shown;
    EXPECT_EQ(line.error, c.error) << shown;
  }
}

}  // namespace
}  // namespace vx::shell
