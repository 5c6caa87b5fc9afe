// vxknow cases --record: the case book's walks kept as session records,
// then replayed. Against the same knowledge no ending changes; against
// knowledge whose one EMERGENCY text a case reaches is lowered, the replay
// names that case and fails. The file is its owner's alone, an existing
// regular file is appended to, and anything else is refused.
#include "vxknow/case_record.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_command.h"
#include "support/temp_dir.h"
#include "vxknow/data_files.h"

namespace vx::tools {
namespace {

using ::testing::HasSubstr;
using vx::test::TempDir;

const std::string kSample = std::string(VX_FIXTURES_DIR) + "/knowledge-sample";

using ToolRun = test::CommandRun;
ToolRun Vxknow(const std::string& args) {
  const std::string command = std::string("'") + VX_VXKNOW + "' " + args + " 2>&1";
  return test::RunCommand(command);
}

std::string Q(const std::string& path) { return "'" + path + "'"; }

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The sample's data files built into t/name, with `from` replaced by `to`
// in its diagnoses.
std::string Built(const TempDir& t, const std::string& name, const std::string& from = {},
                  const std::string& to = {}) {
  const std::string src = t / (name + "-sources"), out = t / name;
  std::filesystem::copy(kSample, src, std::filesystem::copy_options::recursive);
  if (!from.empty()) {
    std::string text = Read(src + "/diagnoses.txt");
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::ofstream(src + "/diagnoses.txt", std::ios::binary | std::ios::trunc) << text;
  }
  std::filesystem::create_directory(out);
  const ToolRun r = Vxknow("build " + Q(src) + " " + Q(out));
  EXPECT_EQ(r.status, 0) << r.out;
  return out;
}

TEST(CaseRecord, TheCaseBookReplaysUnchangedAndALoweredUrgencyFailsTheReplay) {
  TempDir t;
  const std::string record = t / "cases.jsonl";
  const ToolRun played = Vxknow("cases " + Q(kSample) + " --record " + Q(record));
  EXPECT_EQ(played.status, 1) << played.out;  // the sample's one failing case
  EXPECT_THAT(played.out,
              HasSubstr("4 cases played, 1 failed, 4 sessions recorded in " + record + "\n"));
  struct stat st {};
  ASSERT_EQ(stat(record.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  const ToolRun same = Vxknow("replay " + Q(record) + " " + Q(Built(t, "same")));
  EXPECT_EQ(same.status, 0) << same.out;
  EXPECT_THAT(same.out, HasSubstr("4 sessions replayed against edition"));
  EXPECT_THAT(same.out,
              HasSubstr("0 endings changed, 0 need a new answer, 0 went down in urgency"));

  const std::string appendicitis = "Appendicitis (inflamed appendix). ";
  const ToolRun lowered =
      Vxknow("replay " + Q(record) + " " +
             Q(Built(t, "lowered", appendicitis + "EMERGENCY: get medical help now.",
                     appendicitis + "SOON: see a doctor within a few days.")));
  EXPECT_EQ(lowered.status, 1) << lowered.out;
  EXPECT_THAT(lowered.out,
              HasSubstr("session 1, 2026-01-01T12:00:00+00:00, Pain that moved to the lower right, "
                        "Abdominal pain\n"
                        "  was: 13 EMERGENCY \"" +
                        appendicitis +
                        "EMERGENCY: get medical help now.\"\n"
                        "  now: 13 SOON \"" +
                        appendicitis +
                        "SOON: see a doctor within a few days.\"\n"
                        "  URGENCY WENT DOWN: EMERGENCY -> SOON\n"));
  EXPECT_THAT(lowered.out,
              HasSubstr("1 endings changed, 0 need a new answer, 1 went down in urgency"));
}

TEST(CaseRecord, AnExistingRegularFileIsAppendedToAndAnythingElseRefused) {
  TempDir t;
  const std::string kept = t / "kept.jsonl";
  t.Write("kept.jsonl", "");
  for (int run = 1; run <= 2; ++run) Vxknow("cases " + Q(kSample) + " --record " + Q(kept));
  const std::string two_runs = Read(kept);
  EXPECT_EQ(std::count(two_runs.begin(), two_runs.end(), '\n'), 8);

  ASSERT_EQ(symlink(kept.c_str(), (t / "link").c_str()), 0);
  ASSERT_EQ(mkfifo((t / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(t / "dir");
  const std::pair<const char*, const char*> refused[] = {
      {"link", "link: is a symbolic link: not followed"},
      {"fifo", "fifo: is not a regular file"},
      {"dir", "dir: Is a directory"},
  };
  for (const auto& [name, says] : refused) {
    const ToolRun r = Vxknow("cases " + Q(kSample) + " --record " + Q(t / name));
    EXPECT_EQ(r.status, 2) << name << "\n" << r.out;
    EXPECT_THAT(r.out, HasSubstr(says));
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("cases played")));
  }
  EXPECT_EQ(Read(kept), two_runs);
}

// The record's height and weight are ones the edition's table classes as
// the case's weight, for both sexes; the year of birth is the fixed
// date's year less the age, and the age as the interrogation caps it.
TEST(CaseRecord, TheSubjectIsTheCasesProfile) {
  knowledge::KnowledgeBase kb;
  Diagnostics diags;
  ASSERT_TRUE(LoadDataFiles(std::string(VX_FIXTURES_DIR) + "/startup", kb, diags));
  for (const bool male : {true, false}) {
    for (const int weight_class : {-1, 1, 2}) {
      Case c;
      c.title = "Subject";
      c.complaint = 2;
      c.male = male;
      c.age = 75;
      c.weight_class = weight_class;
      const record::SessionRecord r = CaseSession(kb, "edition", c, PlayCase(c, kb));
      EXPECT_EQ(knowledge::WeightClass(kb, male ? 2 : 1, r.subject.height_inches,
                                       r.subject.weight_pounds),
                weight_class)
          << male << " " << weight_class;
      EXPECT_EQ(r.subject.sex, male ? "male" : "female");
      EXPECT_EQ(r.subject.birth_year, kCaseSessionYear - 75);
      EXPECT_EQ(r.subject.age, 69);
      EXPECT_EQ(r.subject.name, "Subject");
      ASSERT_TRUE(r.diagnosis.has_value());
    }
  }
}

}  // namespace
}  // namespace vx::tools
