// A record that cannot be written (a full disk) changes
// nothing of the interrogation: its screens are those of a run without a
// record, down to the last key. Once the interrogation has shown its end,
// the error trap reports the error in its "ERROR" box and the program goes
// on at the TOP menu. A record that can be written holds the walk as it
// was walked, dated by the system's clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "knowledge/knowledge_base.h"
#include "os/record_append.h"
#include "profile/profile_state.h"
#include "record/record_file.h"
#include "record/session_record.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "support/harness.h"
#include "support/knowledge_fixture.h"
#include "support/temp_dir.h"

namespace vx::test {
namespace {

using knowledge::KnowledgeBase;

using Script = std::vector<terminal::Key>;

Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// PROJECT, Interrogate, the first complaint, both lists as they open: the
// one question of the tree waits.
Script ToTheQuestion() { return Keys("24") + Script{Enter(), Enter(), Enter()}; }

// An interrogation up to its end, and the key that leaves that end.
struct Ending {
  Script to_the_end;
  terminal::Key last_key;
};
const Ending kEndings[] = {
    {ToTheQuestion() + Keys("y"), terminal::CharKey(' ')},  // the diagnosis, then a key
    {ToTheQuestion(), Esc()},                               // cancelled at the question
};

struct UnkeptRecord : ::testing::Test {
  TempDir dir;
  std::vector<std::unique_ptr<Harness>> runs;
  // Keys typed before the program asks for them, after the script.
  Script typed_ahead;

  // A fresh program at the TOP menu with a subject in memory and a tree of
  // one question, run with `script` and the record kept in `record_file`
  // ("" for none), the system's clock reading `date_time` if one is given.
  Harness& Run(const Script& script, const std::string& record_file,
               const std::string& date_time = {}) {
    Harness& run = *runs.emplace_back(std::make_unique<Harness>());
    if (!date_time.empty()) run.system.date_time = date_time;
    run.SetUpScreen();
    Program& p = run.program;
    profile::SubjectProfile& subject = p.profile.SubjectProfile;
    subject.Name = "Ann Lee";
    subject.BirthYear = run.system.year - 30;
    subject.Sex = profile::Sex::Female;
    subject.HeightInches = 65;
    subject.WeightPounds = 140;
    p.profile.ProfileInMemory = true;
    FillComplaintNames(p);
    KnowledgeBase& kb = p.knowledge.Knowledge;
    kb.ComplaintStart.fill(1);
    kb.NodeLines[1] = Node(112, 2, 3);
    kb.NodeLines[2] = Leaf(1);
    kb.NodeLines[3] = Leaf(2);
    kb.QuestionLines[3] = "Does it hurt?";
    kb.DiagnosisLines[1] = "Something to look into. SOON: see a doctor within a few days.";
    kb.DiagnosisLines[2] = "Nothing to worry about.";
    if (!record_file.empty()) {
      // A descriptor already open stands for the file start-up accepted.
      p.knowledge.RecordFile = record_file;
      p.knowledge.Record = std::make_shared<os::RecordAppender>(
          record_file, os::UniqueFd(open(record_file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)));
    }
    run.Press(script);
    for (const auto& k : typed_ahead) run.terminal.TypeAhead(k);
    EXPECT_TRUE(run.Run([](Program& q) { shell::RunMenus(q, false); })) << "the menus ended";
    return run;
  }
};

::testing::AssertionResult SameScreen(const Harness& expected, const Harness& actual) {
  std::vector<std::string> rows, colours;
  for (int r = 1; r <= 25; ++r) {
    rows.push_back(expected.Row(r));
    colours.push_back(expected.Colours(r));
  }
  const auto same_rows = RowsAre(actual, 1, rows);
  if (!same_rows) return same_rows;
  return ColoursAre(actual, 1, colours);
}

bool Shows(const Harness& h, const std::string& text) {
  for (int r = 1; r <= 25; ++r) {
    if (h.Row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

TEST_F(UnkeptRecord, LeavesTheInterrogationAsItIsThenTheErrorTrapReportsIt) {
  const struct {
    std::string record_file;
    std::string message;
  } cases[] = {
      {"/dev/full", "Disk full"},
  };
  const Harness& top = Run({}, "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record_file);
    for (const Ending& e : kEndings) {
      // The interrogation's screens up to its end, and the notice that
      // ends a cancel, are those of a run without a record.
      EXPECT_TRUE(SameScreen(Run(e.to_the_end, ""), Run(e.to_the_end, c.record_file)));
      const Script ended = e.to_the_end + Script{e.last_key};
      const Harness& without = Run(ended, "");
      const Harness& reported = Run(ended, c.record_file);
      ASSERT_EQ(without.terminal.pauses().size(), reported.terminal.pauses().size());
      for (std::size_t i = 0; i < reported.terminal.pauses().size(); ++i) {
        EXPECT_EQ(without.terminal.pauses()[i].rows, reported.terminal.pauses()[i].rows);
      }

      // Then, where the PROJECT menu would come, the trap's box with the
      // error's own message; after a key the program goes on at TOP.
      EXPECT_TRUE(Shows(without, "PROJECT")) << without.Dump();
      EXPECT_TRUE(Shows(reported, "ERROR")) << reported.Dump();
      EXPECT_TRUE(Shows(reported, c.message)) << reported.Dump();
      EXPECT_TRUE(SameScreen(top, Run(ended + Keys(" "), c.record_file)));
    }
  }
}

// The answer and a key too many, typed together: the diagnosis is drawn,
// its record is on the disk, and the extra key is dropped before the
// prompt, which waits for a key of its own.
TEST_F(UnkeptRecord, AKeyTypedAheadNeverDismissesTheDiagnosisAndTheRecordIsKeptFirst) {
  const std::string path = dir / "records.jsonl";
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  close(fd);
  typed_ahead = {terminal::CharKey('y'), terminal::CharKey(' ')};
  const Harness& run = Run(ToTheQuestion(), path);
  EXPECT_EQ(run.terminal.discarded(), 1);
  EXPECT_TRUE(Shows(run, "POSSIBLE DIAGNOSIS:")) << run.Dump();
  EXPECT_TRUE(Shows(run, ">>> Press any key <<<")) << run.Dump();
  std::ifstream in(path);
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(kept.find("\"Something to look into."), std::string::npos);
}

// The same interrogations with a record that can be written: the record is
// the walk as it was walked, dated by the system's clock.
TEST_F(UnkeptRecord, AKeptRecordIsTheWalkAsItWasWalkedDatedByTheSystem) {
  const std::string kept = dir / "kept.jsonl";
  dir.Write("kept.jsonl", "");
  chmod(kept.c_str(), 0666);  // the runs write it as an ordinary user
  const std::string date = "2026-03-04T05:06:07+01:00";
  Run(kEndings[0].to_the_end + Script{kEndings[0].last_key}, kept, date);
  Run(kEndings[1].to_the_end + Script{kEndings[1].last_key}, kept, date);
  const record::RecordFile file = record::ReadRecordFile(kept);
  ASSERT_EQ(file.sessions.size(), 2u);
  const record::SessionRecord& diagnosed = file.sessions[0];
  EXPECT_EQ(diagnosed.date, date);
  EXPECT_EQ(diagnosed.subject.name, "Ann Lee");
  EXPECT_EQ(diagnosed.questions, (std::vector<record::Question>{{112, "Does it hurt?", true}}));
  ASSERT_TRUE(diagnosed.diagnosis.has_value());
  EXPECT_EQ(*diagnosed.diagnosis,
            (record::Diagnosis{1, "Something to look into. SOON: see a doctor within a few days.",
                               "SOON"}));
  const record::SessionRecord& cancelled = file.sessions[1];
  EXPECT_TRUE(cancelled.questions.empty());
  EXPECT_EQ(cancelled.cancelled, (record::Cancel{"question", 112, "Does it hurt?"}));
}

}  // namespace
}  // namespace vx::test
