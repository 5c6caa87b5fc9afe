// Session records as JSON lines: written and read back unchanged, the
// urgency read off a diagnosis text, and lines that are not records named
// by their number without hiding the others.
#include <gtest/gtest.h>

#include <string>

#include "record/record_file.h"
#include "record/session_record.h"
#include "support/temp_dir.h"

namespace vx::test {
namespace {

using namespace vx::record;

const std::string kFixture = VX_FIXTURES_DIR "/records/sessions.jsonl";

TEST(SessionRecord, EveryFieldSurvivesWritingAndReading) {
  const RecordFile file = ReadRecordFile(kFixture);
  ASSERT_TRUE(file.problems.empty()) << file.problems.front();
  ASSERT_EQ(file.sessions.size(), 3u);
  const SessionRecord& ann = file.sessions[0];
  EXPECT_EQ(ann.subject, (Subject{"Ann Lee", 1990, 36, "female", 165, "cm", 64, "Kgs.", 65, 141}));
  EXPECT_EQ(ann.complaint, (Complaint{5, "Fever"}));
  EXPECT_EQ(ann.symptoms[0], (TickedItem{'a', "Fever (body temp.>38° C)"}));
  EXPECT_EQ(ann.questions,
            (std::vector<Question>{{112, "Does the subject have a stiff neck?", true}}));
  EXPECT_EQ(ann.diagnosis->urgency, "EMERGENCY");
  EXPECT_EQ(file.sessions[2].cancelled, (Cancel{"symptom checklist", 0, ""}));
  EXPECT_FALSE(file.sessions[2].diagnosis);

  SessionRecord cancelled_at_question = ann;
  cancelled_at_question.diagnosis.reset();
  cancelled_at_question.cancelled = Cancel{"question", 113, "Does the subject have a rash?"};
  cancelled_at_question.complaint.reset();
  for (const SessionRecord& r : {ann, file.sessions[1], file.sessions[2], cancelled_at_question}) {
    const std::string line = ToJsonLine(r);
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_EQ(line.rfind("{\"date\":", 0), 0u) << line;
    EXPECT_EQ(FromJsonLine(line), r) << line;
  }
}

TEST(SessionRecord, LinesThatAreNotRecordsAreNamedAndSkipped) {
  TempDir dir;
  std::string good;
  std::getline(std::ifstream(kFixture), good);
  std::string both = good;
  both.insert(both.size() - 1, R"(,"cancelled":{"at":"history checklist"})");
  std::string maybe = good;
  maybe.replace(maybe.find(R"("answer":"yes")"), 14, R"("answer":"maybe")");
  dir.Write("records.jsonl", good + "\n" + "not json\n" + "{}\n" + both + "\n" + maybe + "\n" +
                                 good.substr(0, 100) + "\n\n" + good + "\n");
  const RecordFile file = ReadRecordFile(dir / "records.jsonl");
  EXPECT_EQ(file.sessions.size(), 2u);
  ASSERT_EQ(file.problems.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(file.problems[i].rfind(
                  dir / "records.jsonl:" + std::to_string(i + 2) + ": not a session record", 0),
              0u)
        << file.problems[i];
  }
  EXPECT_THROW(ReadRecordFile(dir / "missing.jsonl"), std::runtime_error);
}

}  // namespace
}  // namespace vx::test
