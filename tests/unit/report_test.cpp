// velthorix --report on a small file of records: a page per session, at
// most 80 columns, with the subject, the date, the complaint, the ticks,
// the questions and answers, the diagnosis and its urgency, and the
// disclaimer; --last keeps the last sessions only.
#include <gtest/gtest.h>

#include <algorithm>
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
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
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
  EXPECT_TRUE(HasLine(pages[1], "Urgency:     SELF-CARE: treat at home; see a doctor if it gets worse or lasts."))
      << pages[1];
  EXPECT_TRUE(HasLine(pages[1], "  1. Does the subject have a stiff neck?" + std::string(70 - 35, ' ') + " No"));
  EXPECT_TRUE(HasLine(pages[2], "  (no question was asked)")) << pages[2];
  EXPECT_TRUE(HasLine(pages[2], "CANCELLED at the symptom checklist: no diagnosis was reached.")) << pages[2];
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
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find(dir / "missing.jsonl"), std::string::npos);
}

TEST(Report, LongTextsBreakAtBlanksAndLongWordsAreCut) {
  using record::WrapWords;
  EXPECT_EQ(WrapWords("one two three", 7), (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(WrapWords("°°°°°°°°°° x", 4), (std::vector<std::string>{"°°°°", "°°°°", "°° x"}));
  EXPECT_EQ(WrapWords("", 10), std::vector<std::string>{});
}

}  // namespace
}  // namespace vx::test
