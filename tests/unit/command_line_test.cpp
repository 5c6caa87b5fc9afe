#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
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

TEST(CommandLine, RecordAndReport) {
  const struct {
    std::vector<std::string> args;
    const char* variable;
    std::string record;
    std::string report;  // "" for none
    int last;
  } cases[] = {
      {{}, nullptr, "", "", 0},
      {{}, "env.jsonl", "env.jsonl", "", 0},
      {{"--record", "a.jsonl"}, "env.jsonl", "a.jsonl", "", 0},
      {{"--record=b.jsonl"}, nullptr, "b.jsonl", "", 0},
      {{"--report", "r.jsonl"}, nullptr, "", "r.jsonl", 0},
      {{"--report", "r.jsonl", "--last", "3"}, nullptr, "", "r.jsonl", 3},
      {{"--last=1", "--report=r.jsonl"}, nullptr, "", "r.jsonl", 1},
  };
  for (const auto& c : cases) {
    const auto line = Parse(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(line.error, "") << shown;
    EXPECT_EQ(RecordFileOf(line, c.variable), c.record) << shown;
    EXPECT_EQ(line.action == CommandLine::Action::Report, !c.report.empty()) << shown;
    EXPECT_EQ(line.report_file, c.report) << shown;
    EXPECT_EQ(line.last, c.last) << shown;
  }
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::string> cases[] = {
      {"--record"},
      {"--record", ""},
      {"--report"},
      {"--last", "2"},
      {"--report", "r", "--last", "0"},
      {"--report", "r", "--last", "two"},
      {"--nonsense"},
      {"stray"},
  };
  for (const auto& args : cases) {
    const auto line = Parse(args);
    EXPECT_EQ(line.action, CommandLine::Action::BadUsage) << ::testing::PrintToString(args);
    EXPECT_NE(line.error, "") << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace vx::shell
