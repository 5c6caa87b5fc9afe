// The record kept by the real program: one interrogation answered to its
// diagnosis and one cancelled at its first question, each read back from
// the record file field by field against what the screen showed; then the
// same file printed by --report without a terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "interrogation_driver.h"
#include "intro.h"
#include "knowledge/knowledge_edition.h"
#include "knowledge/pair_table.h"
#include "knowledge/text_expansion.h"
#include "os/text_file.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

using nlohmann::json;

std::vector<std::string> RecordLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Trim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Lines 1..count of a coded data file in plain text, indexed from 1.
std::vector<std::string> PlainLines(const std::string& path, int count) {
  os::TextFile f = os::TextFile::Open(path);
  const auto pairs = knowledge::BuiltInPairTable();
  std::vector<std::string> out{""};
  for (int n = 1; n <= count; ++n) out.push_back(knowledge::ExpandText(pairs, f.ReadLine()));
  return out;
}

// The diagnosis text under "POSSIBLE DIAGNOSIS:" and its blank line, its
// wrapped lines joined again.
std::string DiagnosisOnScreen(const PtySession& s) {
  int r = 3;
  while (r <= 23 && Trim(s.Row(r)) != "POSSIBLE DIAGNOSIS:") ++r;
  std::string text;
  for (r += 2; r <= 23 && !Trim(s.Row(r)).empty(); ++r)
    text += (text.empty() ? "" : " ") + Trim(s.Row(r));
  return text;
}

int ThisYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

void ExpectSubject(const json& subject) {
  EXPECT_EQ(subject["name"], "Ann Lee");
  EXPECT_EQ(subject["birth_year"], 1990);
  EXPECT_EQ(subject["age"], std::min(ThisYear() - 1990, 69));
  EXPECT_EQ(subject["sex"], "female");
  EXPECT_EQ(subject["height"], (json{{"value", 65}, {"unit", "Inches"}}));
  EXPECT_EQ(subject["weight"], (json{{"value", 140}, {"unit", "Lbs."}}));
  EXPECT_EQ(subject["height_inches"], 65);
  EXPECT_EQ(subject["weight_pounds"], 140);
}

TEST(Record, OneLinePerInterrogationFieldByFieldInAnOwnerOnlyFile) {
  SessionOptions options;
  options.arguments = {"--record", "records.jsonl"};
  PtySession s(options);
  const std::string file = s.directory() + "/records.jsonl";
  const auto questions = PlainLines(s.directory() + "/Q.DAT", 79);
  const auto diagnoses = PlainLines(s.directory() + "/A.DAT", 75);
  ASSERT_TRUE(PassIntro(s));
  s.Send("21");
  ASSERT_TRUE(ShowsText(s, "NEW PROFILE"));
  s.Send("Ann Lee\r1990\r65\r140\rf");
  s.Send(kF1);
  ASSERT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop()));

  // Fever, with smoking ticked, every question answered no.
  s.Send("4");
  ASSERT_TRUE(ShowsText(s, "CHOOSE MAJOR COMPLAINT"));
  for (int i = 0; i < 5; ++i) s.Send(kDown);
  s.Send("\r");
  ASSERT_TRUE(ShowsText(s, "RECENT/CURRENT SUBJECT HISTORY"));
  s.Send("a");
  s.Send(kF1);
  ASSERT_TRUE(ShowsText(s, "CURRENT SYMPTOMS"));
  s.Send("\r");
  std::vector<std::pair<std::string, bool>> asked;  // as shown, and the answer
  for (std::string answered;;) {
    ASSERT_TRUE(s.WaitUntil([&] { return AtNewQuestion(s, answered) || AtDiagnosis(s); }))
        << s.Dump();
    // The screen is read only once the whole answer has arrived: a part
    // of a scrolled transcript can look like the next question.
    s.Settle();
    if (AtDiagnosis(s)) break;
    ASSERT_LT(asked.size(), 80u) << s.Dump();
    answered = QuestionOnScreen(s);
    asked.emplace_back(answered, false);
    s.Send("n");
  }
  // The record is on the disk by the time the key prompt shows.
  ASSERT_EQ(RecordLines(file).size(), 1u);
  const std::string diagnosis = DiagnosisOnScreen(s);
  s.Send(" ");
  ASSERT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop()));

  // Abdominal pain, nothing ticked, ESC at the first question.
  s.Send("4");
  ASSERT_TRUE(ShowsText(s, "CHOOSE MAJOR COMPLAINT"));
  s.Send("\r");
  ASSERT_TRUE(ShowsText(s, "RECENT/CURRENT SUBJECT HISTORY"));
  s.Send(kF1);
  ASSERT_TRUE(ShowsText(s, "CURRENT SYMPTOMS"));
  s.Send("\r");
  ASSERT_TRUE(s.WaitUntil([&] { return AtQuestion(s); })) << s.Dump();
  const std::string left_unanswered = QuestionOnScreen(s);
  s.Send("\x1b");
  ASSERT_TRUE(ShowsText(s, "Operation cancelled"));
  ASSERT_TRUE(ShowsRows(s, 5, screens::ProjectOverTop()));

  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  const auto lines = RecordLines(file);
  ASSERT_EQ(lines.size(), 2u);
  const json done = json::parse(lines[0]);
  const json cancelled = json::parse(lines[1]);
  const std::string edition = knowledge::KnowledgeEdition(s.directory());
  ASSERT_FALSE(edition.empty());

  const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
  for (const json* j : {&done, &cancelled}) {
    EXPECT_TRUE(std::regex_match(j->at("date").get<std::string>(), iso)) << *j;
    ExpectSubject(j->at("subject"));
    EXPECT_EQ(j->at("edition"), edition);
  }

  EXPECT_EQ(done["complaint"], (json{{"index", 5}, {"text", "Fever"}}));
  EXPECT_EQ(done["history"],
            json::parse(R"([{"item":"a","text":"The subject has been smoking"}])"));
  EXPECT_EQ(done["symptoms"],
            json::parse(R"j([{"item":"a","text":"Fever (body temp.>100° F)"}])j"));
  ASSERT_EQ(done["questions"].size(), asked.size());
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const json& q = done["questions"][i];
    EXPECT_EQ(q["text"], asked[i].first) << "question " << i + 1;
    EXPECT_EQ(q["answer"], "no");
    const int fact = q["fact"];
    ASSERT_GE(fact, 110);
    ASSERT_LE(fact, 188);
    EXPECT_EQ(questions[fact - 109], asked[i].first) << "fact " << fact;
  }
  const json& d = done["diagnosis"];
  EXPECT_EQ(d["text"], diagnosis);
  const int number = d["number"];
  ASSERT_GE(number, 1);
  ASSERT_LE(number, 75);
  EXPECT_EQ(diagnoses[number], diagnosis);
  const std::string urgency = d["urgency"];
  EXPECT_NE(diagnosis.find(urgency + ": "), std::string::npos) << urgency;
  EXPECT_FALSE(done.contains("cancelled"));

  EXPECT_EQ(cancelled["complaint"], (json{{"index", 0}, {"text", "Abdominal pain"}}));
  EXPECT_EQ(cancelled["history"], json::array());
  EXPECT_EQ(cancelled["symptoms"], json::parse(R"([{"item":"u","text":"Abdominal pain"}])"));
  EXPECT_EQ(cancelled["questions"], json::array());
  EXPECT_FALSE(cancelled.contains("diagnosis"));
  const json& c = cancelled["cancelled"];
  EXPECT_EQ(c["at"], "question");
  EXPECT_EQ(c["text"], left_unanswered);
  EXPECT_EQ(questions[c["fact"].get<int>() - 109], left_unanswered);

  // The report needs no terminal: standard input is not one here.
  const std::string command = "cd '" + s.directory() + "' && '" + ProgramPath() +
                              "' --report records.jsonl --last 1 </dev/null";
  FILE* report = popen(command.c_str(), "r");
  ASSERT_NE(report, nullptr);
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, report)) > 0;) out.append(buffer, n);
  const int status = pclose(report);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("Complaint:   Abdominal pain"), std::string::npos) << out;
  EXPECT_NE(out.find("CANCELLED at the question"), std::string::npos) << out;
  EXPECT_NE(out.find("no diagnosis was reached."), std::string::npos) << out;
  EXPECT_EQ(out.find("Fever"), std::string::npos) << "--last 1 shows only the last session\n"
                                                  << out;
}

}  // namespace
}  // namespace vx::e2e
