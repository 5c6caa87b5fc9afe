// A record that cannot be written (a full disk, a read-only file) changes
// nothing of the interrogation: its screens are those of a run without a
// record, down to the last key. Once the interrogation has shown its end,
// the error trap reports the error in its "ERROR" box and the program goes
// on at the TOP menu.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "knowledge/knowledge_base.h"
#include "profile/profile_state.h"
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
    {ToTheQuestion(), Esc()},                           // cancelled at the question
};

// For the length of a run the file system sees an ordinary user, for whom
// a read-only file is read-only (root may write any file).
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : root_(geteuid() == 0) {
    if (root_) setfsuid(65534);
  }
  ~AsOrdinaryUser() {
    if (root_) setfsuid(0);
  }

 private:
  bool root_;
};

struct UnkeptRecord : ::testing::Test {
  TempDir dir;
  std::vector<std::unique_ptr<Harness>> runs;

  UnkeptRecord() {
    chmod(dir.path().c_str(), 0755);
    dir.Write("read-only.jsonl", "");
    chmod((dir / "read-only.jsonl").c_str(), 0444);
  }

  // A fresh program at the TOP menu with a subject in memory and a tree of
  // one question, run with `script` and the record kept in `record_file`
  // ("" for none).
  Harness& Run(const Script& script, const std::string& record_file) {
    Harness& run = *runs.emplace_back(std::make_unique<Harness>());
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
    p.knowledge.RecordFile = record_file;
    run.Press(script);
    AsOrdinaryUser user;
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
      {dir / "read-only.jsonl", "Path/file access error"},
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
  // The read-only file was never written.
  EXPECT_EQ(std::filesystem::file_size(dir / "read-only.jsonl"), 0u);
}

}  // namespace
}  // namespace vx::test
