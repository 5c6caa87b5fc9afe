// velthorix --report on a small file of records: a page per session, at
// most 80 columns, with the subject, the date, the complaint, the ticks,
// the questions and answers, the diagnosis and its urgency, and the
// disclaimer; --last keeps the last sessions only.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "record/report_page.h"
#include "shell/report_command.h"
#include "support/temp_dir.h"

namespace vx::test {
namespace {

const std::string kFixture = VX_FIXTURES_DIR "/records/sessions.jsonl";

std::vector<std::string> Split(const std::string& s, char at) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string part; std::getline(in, part, at);) out.push_back(part);
  return out;
}

int Columns(const std::string& s) {
  return static_cast<int>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool HasLine(const std::string& page, const std::string& line) {
  const auto lines = Split(page, '\n');
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct Printed {
  int status = 0;
  std::string out, err;
};
Printed Report(const std::string& path, int last = 0) {
  Printed printed;
  printed.status = shell::PrintReport(path, last, printed.out, printed.err);
  return printed;
}

TEST(Report, APageForEachSessionWithinEightyColumns) {
  const Printed r = Report(kFixture);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto pages = Split(r.out, '\f');
  ASSERT_EQ(pages.size(), 3u);
  for (const auto& line : Split(r.out, '\n')) EXPECT_LE(Columns(line), 80) << line;

  const std::string& ann = pages[0];
  for (const std::string& line : std::vector<std::string>{
           "Subject:     Ann Lee",
           "Born:        1990 (counted as aged 36)",
           "Sex:         female",
           "Height:      165 cm",
           "Weight:      64 Kgs.",
           "Date:        2026-03-02 09:15 (UTC+01:00)",
           "Complaint:   Fever",
           "  a) The subject has been smoking",
           "  a) Fever (body temp.>38° C)",
           "  b) Headache",
           "  1. Does the subject have a stiff neck?" + std::string(70 - 35, ' ') + " Yes",
           "POSSIBLE DIAGNOSIS:",
           "  The subject may have meningitis. EMERGENCY: get medical help now.",
           "Urgency:     EMERGENCY: get medical help now.",
           "This is not a doctor's diagnosis. Velthorix is a teaching and information",
       }) {
    EXPECT_TRUE(HasLine(ann, line)) << "missing: " << line << "\n" << ann;
  }
  EXPECT_TRUE(HasLine(
      pages[1], "Urgency:     SELF-CARE: treat at home; see a doctor if it gets worse or lasts."))
      << pages[1];
  EXPECT_TRUE(HasLine(
      pages[1], "  1. Does the subject have a stiff neck?" + std::string(70 - 35, ' ') + " No"));
  EXPECT_TRUE(HasLine(pages[2], "  (no question was asked)")) << pages[2];
  EXPECT_TRUE(HasLine(pages[2], "CANCELLED at the symptom checklist: no diagnosis was reached."))
      << pages[2];
  EXPECT_EQ(pages[2].find("POSSIBLE DIAGNOSIS:"), std::string::npos);
  for (const auto& page : pages) {
    EXPECT_NE(page.find("This is not a doctor's diagnosis."), std::string::npos) << page;
  }
}

TEST(Report, LastKeepsTheLastSessions) {
  const Printed one = Report(kFixture, 1);
  EXPECT_EQ(one.out.find('\f'), std::string::npos);
  EXPECT_TRUE(HasLine(one.out, "Subject:     Cy Dee")) << one.out;
  const Printed two = Report(kFixture, 2);
  EXPECT_EQ(Split(two.out, '\f').size(), 2u);
  EXPECT_TRUE(HasLine(two.out, "Subject:     Bob Roe"));
  EXPECT_EQ(Report(kFixture, 9).out, Report(kFixture).out);
}

TEST(Report, AFileOrLineThatCannotBeReadIsNamed) {
  TempDir dir;
  std::ifstream in(kFixture);
  std::string first;
  std::getline(in, first);
  dir.Write("cut.jsonl", first + "\n" + first.substr(0, 60) + "\n");
  const Printed cut = Report(dir / "cut.jsonl");
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.err.find(dir / "cut.jsonl:2: not a session record"), std::string::npos) << cut.err;
  EXPECT_TRUE(HasLine(cut.out, "Subject:     Ann Lee"));

  const Printed missing = Report(dir / "missing.jsonl");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find(dir / "missing.jsonl"), std::string::npos);
}

TEST(Report, LongTextsBreakAtBlanksAndLongWordsAreCut) {
  using record::WrapWords;
  EXPECT_EQ(WrapWords("one two three", 7), (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(WrapWords("°°°°°°°°°° x", 4), (std::vector<std::string>{"°°°°", "°°°°", "°° x"}));
  EXPECT_EQ(WrapWords("  a\tb\n\ncc  ", 3), (std::vector<std::string>{"a b", "cc"}));
  EXPECT_EQ(WrapWords("", 10), std::vector<std::string>{});
  // A word of 2 MB is cut into whole lines, nothing lost or added
  // (bench/record_bench.cpp measures how long it takes).
  std::string word;
  for (int i = 0; i < (1 << 20); ++i) word += "é";
  const auto lines = WrapWords("x " + word, 80);
  ASSERT_EQ(lines.size(), 1u + (1 << 20) / 80 + 1);
  EXPECT_EQ(lines.front(), "x");
  std::string joined;
  for (std::size_t i = 1; i < lines.size(); ++i) joined += lines[i];
  EXPECT_EQ(joined, word);
  EXPECT_EQ(lines[1].size(), 160u);
}

// A record is outside input: a crafted one must not drive the terminal
// or the printer the report goes to. Every control (OSC to set the
// clipboard, CSI to move the cursor, a C1 CSI, BEL) is shown as \xNN;
// letters outside ASCII stay as they are.
TEST(Report, ControlsInARecordArePrintedEscaped) {
  TempDir dir;
  std::ifstream in(kFixture);
  std::string line;
  std::getline(in, line);
  const auto replace = [&](const std::string& from, const std::string& to) {
    line.replace(line.find(from), from.size(), to);
  };
  replace("\"Ann Lee\"", R"("Zoë \u001b]52;c;SGVsbG8=\u0007 Lee")");
  replace("stiff neck?", R"(stiff neck?\u001b[1A\u001b[2K\u009b31m)");
  dir.Write("crafted.jsonl", line + "\n");
  const Printed r = Report(dir / "crafted.jsonl");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char c : r.out) {
    const auto u = static_cast<unsigned char>(c);
    EXPECT_TRUE(u >= 32 || c == '\n' || c == '\f') << "control byte " << int(u);
  }
  EXPECT_EQ(r.out.find("\xC2\x9B"), std::string::npos);
  EXPECT_TRUE(HasLine(r.out, R"(Subject:     Zoë \x1B]52;c;SGVsbG8=\x07 Lee)")) << r.out;
  EXPECT_NE(r.out.find(R"(stiff neck?\x1B[1A\x1B[2K\xC2\x9B31m)"), std::string::npos) << r.out;

  // The message for a line that is not a record escapes it too.
  dir.Write("bad.jsonl", "{\"date\": \"\x1b]0;owned\x07\"}\n");
  const Printed bad = Report(dir / "bad.jsonl");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err.find('\x1b'), std::string::npos) << bad.err;
}

// Each line is judged alone, in plain words with its number: one too long
// to be a record, numbers out of range (1e300 would overflow a
// conversion), a complaint index that names another complaint. The good
// sessions around them are printed.
TEST(Report, BadLinesAreNamedInPlainWordsAndTheOthersPrinted) {
  TempDir dir;
  std::ifstream in(kFixture);
  std::string good;
  std::getline(in, good);
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string l = good;
    l.replace(l.find(from), from.size(), to);
    return l;
  };
  const struct {
    std::string line;
    std::string says;
  } cases[] = {
      {std::string(70000, ' ') + good, "longer than 64 KiB"},
      {with("\"birth_year\":1990", "\"birth_year\":1e300"),
       "subject.birth_year is not a whole number"},
      {with("\"birth_year\":1990", "\"birth_year\":99999999999"),
       "subject.birth_year is not 0-9999"},
      {with("\"index\":5", "\"index\":11"), "complaint.index is not 0-10"},
      {with("\"index\":5", "\"index\":3"), "complaint 3 is \"Depression\", not \"Fever\""},
      {with("\"fact\":112", "\"fact\":\"112\""), "questions.fact is not a whole number"},
      {with("\"edition\"", "\"editio\""), "edition is missing"},
      {"{not json", "not JSON"},
  };
  std::string file = good + "\n";
  for (const auto& c : cases) file += c.line + "\n";
  file += good + "\n";
  dir.Write("mixed.jsonl", file);
  const Printed r = Report(dir / "mixed.jsonl");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Split(r.out, '\f').size(), 2u);
  const auto messages = Split(r.err, '\n');
  ASSERT_EQ(messages.size(), std::size(cases)) << r.err;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    EXPECT_NE(messages[i].find(":" + std::to_string(i + 2) + ": "), std::string::npos)
        << messages[i];
    EXPECT_NE(messages[i].find(cases[i].says), std::string::npos) << messages[i];
    EXPECT_EQ(messages[i].find("json.exception"), std::string::npos) << messages[i];
  }
}

}  // namespace
}  // namespace vx::test
