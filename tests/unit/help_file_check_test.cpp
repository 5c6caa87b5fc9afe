// Start-up's check of the help file against the compiled topic positions.
#include "help/help_file_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "os/device_error.h"

namespace vx::help {
namespace {

std::string BuiltHelpFile() {
  std::ifstream in(std::string(VX_BUILD_DIR) + "/VX100D.HLP", std::ios::binary);
  EXPECT_TRUE(in);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fatal report for the file's bytes, "" when it passes.
std::string Check(const std::string& bytes) {
  auto file = os::TextFile::FromBytes("VX100D.HLP", bytes);
  try {
    CheckHelpTopics(file, kHelpTopicOffsets);
  } catch (const os::DeviceError& e) {
    return e.message() + ": " + e.where() + " (" + e.detail() + ")";
  }
  return "";
}

std::string Report(int topic) {
  return "Help file does not match the program: VX100D.HLP (topic " + std::to_string(topic) +
         "; the file must keep its CR LF line ends and its content as built)";
}

TEST(HelpFileCheck, TheBuiltFilePasses) { EXPECT_EQ(Check(BuiltHelpFile()), ""); }

TEST(HelpFileCheck, NamesTheFirstTopicThatNoLongerMatches) {
  const std::string built = BuiltHelpFile();
  const int first = kHelpTopicOffsets[0];
  std::string one_more = built;
  one_more.insert(static_cast<std::size_t>(first) + 10, "x");  // inside topic 0's title
  std::string no_end = built.substr(0, built.rfind("{*"));
  const struct {
    const char* name;
    std::string bytes;
    std::string report;
  } cases[] = {
      {"line feeds only", std::regex_replace(built, std::regex("\r\n"), "\n"), Report(0)},
      {"a byte added before the topics", "x" + built, Report(0)},
      // Topic 0 still reads, but every later topic starts a byte late.
      {"a byte added inside the first topic", one_more, Report(1)},
      {"the last end marker gone", no_end, Report(34)},
  };
  for (const auto& c : cases) EXPECT_EQ(Check(c.bytes), c.report) << c.name;
}

}  // namespace
}  // namespace vx::help
