// The help text that goes with the program: its compiled topic positions
// match the file, and every topic fits the screen and leads somewhere real.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "help/help_page.h"
#include "help/help_topic_offsets.h"

namespace vx::test {
namespace {

const std::string kHelpFile = std::string(VX_FIXTURES_DIR) + "/../../knowledge/VX100D.HLP";

std::string FileBytes(const std::string& path = kHelpFile) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start-up tests read the help from their fixture directory, with the
// positions compiled from the real file: the two must not drift apart.
TEST(HelpFile, TheStartUpFixtureCopyIsTheRealOne) {
  const std::string fixture = std::string(VX_FIXTURES_DIR) + "/startup/VX100D.HLP";
  const std::string real = FileBytes();
  ASSERT_FALSE(real.empty());
  EXPECT_TRUE(FileBytes(fixture) == real)
      << fixture << " differs from " << kHelpFile << ": copy the real file over it";
}

// Topic number -> 1-based position of the line after its "@topic N" line,
// found by reading the file line by line.
std::map<int, int> MarkedPositions(const std::string& bytes) {
  std::map<int, int> marked;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    if (line.rfind("@topic ", 0) == 0) {
      const int topic = std::stoi(line.substr(7));
      EXPECT_EQ(marked.count(topic), 0u) << "topic " << topic << " marked twice";
      marked[topic] = static_cast<int>(end) + 2;  // past the line feed, 1-based
    }
    start = end + 1;
  }
  return marked;
}

struct HelpText : ::testing::Test {
  std::string bytes = FileBytes();
  std::map<int, int> marked = MarkedPositions(bytes);

  help::HelpPage Page(int topic) {
    os::TextFile file = os::TextFile::Open(kHelpFile);
    return help::ReadHelpPage(file, help::kHelpTopicOffsets[topic]);
  }
  bool Present(int topic) const {
    return topic >= 0 && topic < help::kHelpTopicCount && help::kHelpTopicOffsets[topic] > 0;
  }
  // The raw line starting at a 1-based position, without its line end.
  std::string LineAt(int position) const {
    const std::size_t end = bytes.find("\r\n", position - 1);
    return bytes.substr(position - 1, end - (position - 1));
  }
};

TEST_F(HelpText, CompiledPositionsPointAtTheTitleAfterEachMarker) {
  for (int topic = 0; topic < help::kHelpTopicCount; ++topic) {
    const auto found = marked.find(topic);
    const int expected = found == marked.end() ? 0 : found->second;
    EXPECT_EQ(help::kHelpTopicOffsets[topic], expected) << "topic " << topic;
    if (expected > 0) {
      EXPECT_LE(expected, 32767) << "topic " << topic;
      EXPECT_EQ(
          bytes.substr(
              expected - 1 - 2 - std::string("@topic ").size() - std::to_string(topic).size(), 7),
          "@topic ")
          << "topic " << topic << " does not follow its marker line";
    }
  }
}

TEST_F(HelpText, TopicsPresentAndAbsentAsTheProgramExpects) {
  const std::set<int> absent = {12, 15, 16, 26, 27, 31, 32};
  for (int topic = 0; topic < help::kHelpTopicCount; ++topic) {
    EXPECT_EQ(Present(topic), absent.count(topic) == 0) << "topic " << topic;
  }
}

TEST_F(HelpText, EveryLineEndsInCarriageReturnAndLineFeed) {
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\n');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "byte " << i;
    }
  }
}

TEST_F(HelpText, EveryTopicFitsRows4To22AndEightyColumns) {
  for (int topic = 0; topic < help::kHelpTopicCount; ++topic) {
    if (!Present(topic)) continue;
    const help::HelpPage page = Page(topic);
    EXPECT_LE(page.lines.size(), static_cast<std::size_t>(help::kBodyRows)) << "topic " << topic;
    EXPECT_LE(page.title.size(), 80u) << "topic " << topic;
    EXPECT_FALSE(page.title.empty()) << "topic " << topic;
    for (const auto& line : page.lines) {
      const help::LaidOutLine shown = help::LayOut(line);
      EXPECT_LE(shown.column + static_cast<int>(shown.text.size()) - 1, 80)
          << "topic " << topic << ": " << shown.text;
    }
  }
}

TEST_F(HelpText, TitleAndLinkLinesReadWhole) {
  // A comma in an unquoted title would end the title there and push the
  // rest into the link field.
  const std::regex link_line("N(0|[1-9][0-9]?)");
  for (int topic = 0; topic < help::kHelpTopicCount; ++topic) {
    if (!Present(topic)) continue;
    const int position = help::kHelpTopicOffsets[topic];
    const std::string title_line = LineAt(position);
    const std::string link = LineAt(position + static_cast<int>(title_line.size()) + 2);
    EXPECT_EQ(Page(topic).title, title_line) << "topic " << topic;
    EXPECT_TRUE(std::regex_match(link, link_line)) << "topic " << topic << ": " << link;
  }
}

TEST_F(HelpText, LinksAndChoicesLeadToTopicsThatExist) {
  for (int topic = 0; topic < help::kHelpTopicCount; ++topic) {
    if (!Present(topic)) continue;
    const help::HelpPage page = Page(topic);
    if (page.link != help::kNoNextPage && page.link != help::kEndOfSequence) {
      EXPECT_TRUE(Present(page.link)) << "topic " << topic << " links to " << page.link;
    }
    int expected_digit = 1;
    for (const auto& line : page.lines) {
      if (line.kind != help::LineKind::CentredChoice && line.kind != help::LineKind::Choice) {
        continue;
      }
      // Choices are numbered 1, 2, 3 ... down the page, so that every digit
      // up to the last one opens the choice it names.
      EXPECT_EQ(line.digit, expected_digit++) << "topic " << topic << ": " << line.text;
      EXPECT_TRUE(Present(line.target)) << "topic " << topic << ": " << line.text;
    }
  }
}

TEST_F(HelpText, IntroductionLeadsByNextToItsLastPage) {
  std::set<int> seen;
  int topic = 1;
  for (;;) {
    ASSERT_TRUE(Present(topic)) << "topic " << topic;
    ASSERT_TRUE(seen.insert(topic).second) << "the introduction loops at topic " << topic;
    const int link = Page(topic).link;
    if (link == help::kEndOfSequence) break;
    ASSERT_NE(link, help::kNoNextPage) << "topic " << topic << " ends the introduction early";
    topic = link;
  }
  EXPECT_GE(seen.size(), 2u);
}

// "When something fails" names the failures the program reports today and
// the data search as it is, not the data beside the start directory only.
TEST_F(HelpText, WhenSomethingFailsMatchesTheProgram) {
  const help::HelpPage page = Page(33);
  EXPECT_EQ(page.title, "When something fails");
  std::string text;
  for (const auto& line : page.lines) text += line.text + "\n";
  for (const char* said : {"DOS shell", "Path not found", "Disk full", "--data-dir",
                           "VELTHORIX_DATA", "installed data", "unsafe record file"}) {
    EXPECT_NE(text.find(said), std::string::npos) << said << "\n" << text;
  }
  EXPECT_EQ(text.find("directory that Velthorix is started from"), std::string::npos) << text;
}

}  // namespace
}  // namespace vx::test
