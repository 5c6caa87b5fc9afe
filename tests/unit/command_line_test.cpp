// The command line: the record file from --record or the environment, the
// report with its --last, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace vx::test {
namespace {

shell::CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "velthorix");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return shell::ParseCommandLine(static_cast<int>(args.size()), argv.data());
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
    EXPECT_EQ(shell::RecordFileOf(line, c.variable), c.record) << shown;
    EXPECT_EQ(line.action == shell::CommandLine::Action::Report, !c.report.empty()) << shown;
    EXPECT_EQ(line.report_file, c.report) << shown;
    EXPECT_EQ(line.last, c.last) << shown;
  }
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::string> cases[] = {
      {"--record"},         {"--record", ""},       {"--report"},
      {"--last", "2"},      {"--report", "r", "--last", "0"},
      {"--report", "r", "--last", "two"},           {"--nonsense"},
      {"stray"},
  };
  for (const auto& args : cases) {
    const auto line = Parse(args);
    EXPECT_EQ(line.action, shell::CommandLine::Action::BadUsage) << ::testing::PrintToString(args);
    EXPECT_NE(line.error, "") << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace vx::test
