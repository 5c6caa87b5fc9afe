// Coded question and diagnosis lines: the prefix phrases, the pair bytes,
// the wrap at 70/75 columns, the text written into the window and the
// yes/no prompt.
#include "knowledge/text_expansion.h"
#include "interrogation/walk_screen.h"

#include <gtest/gtest.h>

#include <optional>

#include "knowledge/load_knowledge.h"
#include "knowledge/pair_table.h"
#include "support/harness.h"
#include "terminal/keys.h"

namespace vx::knowledge {
namespace {

// A pair table whose entries are easy to recognise: entry n is two
// letters, "aa" for 0, "ab" for 1 ... and the last entry (126) is "zz".
PairTableEntries Letters() {
  PairTableEntries t;
  for (int n = 0; n < kPairCount; ++n) {
    t[n] = {static_cast<char>('a' + n / 26), static_cast<char>('a' + n % 26)};
  }
  t[kPairCount - 1] = "zz";
  return t;
}

struct ExpandCase {
  std::string line, text;
};

TEST(ExpandText, PrefixCodes) {
  const PairTableEntries pairs = Letters();
  const ExpandCase cases[] = {
      {"/Is temperature above normal?", "Is the subject's temperature above normal?"},
      {"/IS overweight?", "Is the subject overweight?"},
      {"/DS cough?", "Does the subject cough?"},
      {"/Ds skin itch?", "Does the subject's skin itch?"},
      {"/HS a fever?", "Has the subject a fever?"},
      {"/Hs weight changed?", "Has the subject's weight changed?"},
      {"/As eyes red?", "Are the subject's eyes red?"},
      {"/TS have a rash.", "The subject may have a rash."},
      {"/ISXdropped", "Is the subject dropped"},  // the fourth character always goes
      {"/IS", "Is the subject "},
      {"plain line", "plain line"},
      {"", ""},
      // An unknown code: the whole line opens, then the line from character 5.
      {"/XX hello", "/XX hellohello"},
      {"/is lower", "/is lowerlower"},
      {"/", "/"},
      {"/I", "/I"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandText(pairs, c.line), c.text) << c.line;
}

TEST(ExpandText, PairBytes) {
  const PairTableEntries pairs = Letters();
  const ExpandCase cases[] = {
      {"\x80", "aa"},  // 128: entry 0
      {"\xFE", "zz"},  // 254: entry 126
      {"\x81", "ab"},
      {"x\x80y\xFEz", "xaayzzz"},
      {"\x7F~", "\x7F~"},  // below 128: itself
      {"\xFF", "\xFF"},    // 255 has no entry: left as it is
      {"/IS \x80\x81", "Is the subject aaab"},
      {"/\x80\x81 x", "/aaab xx"},  // pair bytes are no code: unknown prefix
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandText(pairs, c.line), c.text);
  EXPECT_EQ(ExpandText(pairs, std::string(10, '\x80')).size(), 20u);
}

std::string Text(std::size_t length, std::initializer_list<std::size_t> blanks) {
  std::string t(length, 'x');
  for (std::size_t b : blanks) t[b - 1] = ' ';
  return t;
}

struct WrapCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
  bool hard = false;
};

TEST(WrapText, BreaksAtTheLastBlankUpToColumn75) {
  const WrapCase cases[] = {
      {"70 characters stay on one line", Text(70, {10, 50}), {Text(70, {10, 50})}},
      {"71 characters break", Text(71, {10, 50}), {Text(49, {10}), Text(21, {})}},
      {"blank at 75", Text(80, {75}), {Text(74, {}), Text(5, {})}},
      {"blank at 76 is too far", Text(80, {40, 76}), {Text(39, {}), Text(40, {36})}},
      {"100 with blanks at 60 and 80", Text(100, {60, 80}), {Text(59, {}), Text(40, {20})}},
      {"71 ending in a blank", Text(71, {71}), {Text(70, {}), ""}},
      {"blank first", Text(71, {1}), {"", Text(70, {})}},
      {"no blank in 72 characters", Text(72, {}), {Text(72, {})}, true},
      {"empty", "", {""}},
      {"no blank: hard break at 75",
       Text(160, {}),
       {Text(75, {}), Text(75, {}), Text(10, {})},
       true},
      {"no blank in the first 75 only",
       Text(150, {100}),
       {Text(75, {}), Text(24, {}), Text(50, {})},
       true},
  };
  for (const auto& c : cases) {
    bool hard = !c.hard;
    EXPECT_EQ(WrapText(c.text, &hard), c.lines) << c.name;
    EXPECT_EQ(hard, c.hard) << c.name;
  }
}

struct ShowTextRun : ::testing::Test {
  test::Harness h;
  void SetUp() override {
    FillBuiltInLists(h.program.knowledge.Knowledge);
    h.console.SetWindow(3, 23);  // the walk's window
  }
};

TEST_F(ShowTextRun, WritesAnEmptyLineThenTheWrappedText) {
  interrogation::ShowText(
      h.program.screen, h.program.knowledge.Knowledge,
      "/HS had a temperature above normal for more than three days in a row, with shivering?");
  EXPECT_TRUE(test::RowsAre(
      h, 3,
      {"", "Has the subject had a temperature above normal for more than three days in",
       "a row, with shivering?", ""}));
  EXPECT_EQ(h.console.cursor_row(), 6);
  EXPECT_EQ(h.console.cursor_column(), 1);
}

TEST_F(ShowTextRun, PackedLinesShowAsPlainText) {
  const std::string line =
      PackText(h.program.knowledge.Knowledge.PairTable, "/DS have a stiff neck?", 4);
  ASSERT_LT(line.size(), std::string("/DS have a stiff neck?").size());
  interrogation::ShowText(h.program.screen, h.program.knowledge.Knowledge, line);
  EXPECT_TRUE(test::RowsAre(h, 3, {"", "Does the subject have a stiff neck?"}));
}

TEST_F(ShowTextRun, AnUnwrappableTextIsBrokenHardAndTheWindowScrolls) {
  h.console.Locate(22, 1);
  interrogation::ShowText(h.program.screen, h.program.knowledge.Knowledge, std::string(100, 'w'));
  // The empty line, then 75 and 25 characters; the window scrolled twice.
  EXPECT_TRUE(test::RowsAre(h, 20, {"", std::string(75, 'w'), std::string(25, 'w'), ""}));
  EXPECT_EQ(h.console.cursor_row(), 23);
}

struct AskCase {
  std::vector<terminal::Key> keys;
  terminal::Key answer;
};

TEST_F(ShowTextRun, AskYesNoWaitsForYNOrEsc) {
  const AskCase cases[] = {
      {test::Keys("y"), terminal::CharKey('Y')},
      {test::Keys("Y"), terminal::CharKey('Y')},
      {test::Keys("n"), terminal::CharKey('N')},
      {test::Keys("N"), terminal::CharKey('N')},
      {{test::Esc()}, terminal::kEscKey},
      {{test::Keys("x")[0], test::Enter(), test::F(1), test::Ext(terminal::scan::Down),
        test::Keys("1")[0], test::Keys("n")[0]},
       terminal::CharKey('N')},
  };
  for (const auto& c : cases) {
    test::Harness run;
    run.Press(c.keys);
    std::optional<terminal::Key> answer;
    EXPECT_FALSE(run.Run([&](Program& p) { answer = interrogation::AskYesNo(p.screen); }));
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(run.terminal.keys_left(), 0u);
    EXPECT_TRUE(test::RowsAre(run, 1, {"(y/n)? "}));
    EXPECT_EQ(run.console.cursor_column(), 8);
  }
}

TEST_F(ShowTextRun, AskYesNoKeepsWaitingThroughOtherKeys) {
  h.Type("abc");
  h.Press({test::Enter(), test::Ext(terminal::scan::Up)});
  EXPECT_TRUE(h.Run([](Program& p) { interrogation::AskYesNo(p.screen); }));  // the script ran out
}

}  // namespace
}  // namespace vx::knowledge
