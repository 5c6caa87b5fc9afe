// vxknow replay: the sessions of a small record file played through the
// walk of knowledge that differs from theirs in one tree. A lower urgency
// must fail the run; a question the sessions never answered is named.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <string>

#include "support/knowledge_fixture.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace vx::test {
namespace {

const std::string kFixture = VX_FIXTURES_DIR "/records/sessions.jsonl";
constexpr int kFeverStart = 134;

// Data files for the knowledge the fixture sessions were recorded with:
// the Fever tree asks about a stiff neck (fact 112) and ends at
// meningitis (EMERGENCY) or a cold (SELF-CARE); `changes` replaces node
// lines.
void WriteKnowledge(const TempDir& dir, const std::map<int, std::string>& changes) {
  std::string hw;
  for (int g = 0; g < 2; ++g) {
    for (int bound : {100, 200}) {
      for (int k = 1; k <= 15; ++k) hw += std::to_string(bound * k) + (k < 15 ? "," : "\n");
    }
  }
  dir.Write("HW.TBL", hw);
  std::string q;
  for (int n = 1; n <= 79; ++n) {
    q += n == 3   ? "/DS have a stiff neck?\n"
         : n == 4 ? "/DS have a rash?\n"
                  : "Question " + std::to_string(n) + "?\n";
  }
  dir.Write("Q.DAT", q);
  std::string a =
      "/TS have meningitis. EMERGENCY: get medical help now.\n"
      "/TS have a cold. SELF-CARE: treat at home; see a doctor if it gets worse or lasts.\n"
      "/TS have a chest infection. SOON: see a doctor within a few days.\n";
  for (int n = 4; n <= 75; ++n) a += "Diagnosis " + std::to_string(n) + ".\n";
  dir.Write("A.DAT", a);
  std::map<int, std::string> nodes = {
      {kFeverStart, Node(112, kFeverStart + 1, kFeverStart + 2)},
      {kFeverStart + 1, Leaf(1)},
      {kFeverStart + 2, Leaf(2)},
  };
  for (const auto& [line, node] : changes) nodes[line] = node;
  std::string m;
  for (int n = 1; n <= 270; ++n) m += (nodes.count(n) ? nodes[n] : Leaf(3)) + "\n";
  dir.Write("M.DAT", m);
}

using Replayed = CommandRun;
Replayed Replay(const std::map<int, std::string>& changes) {
  TempDir dir;
  WriteKnowledge(dir, changes);
  const std::string command =
      std::string("'") + VX_VXKNOW + "' replay '" + kFixture + "' '" + dir.path() + "' 2>&1";
  return RunCommand(command);
}

bool Says(const Replayed& r, const std::string& text) {
  return r.out.find(text) != std::string::npos;
}

TEST(Replay, SessionsWhoseEndingChangedAndTheStatusOfTheRun) {
  const struct {
    const char* what;
    std::map<int, std::string> changes;
    int status;
    std::vector<std::string> says;
  } cases[] = {
      {"the same knowledge",
       {},
       0,
       {"2 sessions replayed", "(1 cancelled ones have no ending to compare): 0 endings changed"}},
      {"meningitis made a chest infection",
       {{kFeverStart + 1, Leaf(3)}},
       1,
       {"session 1, 2026-03-02T09:15:00+01:00, Ann Lee, Fever\n"
        "  was: 1 EMERGENCY \"The subject may have meningitis. EMERGENCY: get medical help now.\"\n"
        "  now: 3 SOON \"The subject may have a chest infection. SOON: see a doctor within a few "
        "days.\"\n"
        "  URGENCY WENT DOWN: EMERGENCY -> SOON\n"
        "  the same questions are asked; the ending after them changed\n",
        "1 endings changed, 0 need a new answer, 1 went down in urgency"}},
      {"a cold made a chest infection",
       {{kFeverStart + 2, Leaf(3)}},
       0,
       {"session 2, 2026-03-02T10:40:00+01:00, Bob Roe, Fever\n"
        "  was: 2 SELF-CARE",
        "  now: 3 SOON", "1 endings changed, 0 need a new answer, 0 went down"}},
      {"a rash asked after no stiff neck",
       {{kFeverStart + 2, Node(113, kFeverStart + 3, kFeverStart + 4)},
        {kFeverStart + 3, Leaf(1)},
        {kFeverStart + 4, Leaf(2)}},
       0,
       {"session 2,",
        "  now: needs a new answer at fact 113 \"Does the subject have a rash?\"\n"
        "  the paths part at question 2: the session ended before it, now the walk asks fact 113 "
        "\"Does the subject have a rash?\"\n",
        "1 endings changed, 1 need a new answer, 0 went down"}},
      {"the rash asked first",
       {{kFeverStart, Node(113, kFeverStart + 1, kFeverStart + 3)},
        {kFeverStart + 3, Node(112, kFeverStart + 1, kFeverStart + 2)}},
       0,
       {"  the paths part at question 1: it was fact 112 \"Does the subject have a stiff neck?\" "
        "(answered yes), now it is fact 113 \"Does the subject have a rash?\"",
        "2 endings changed, 2 need a new answer"}},
  };
  for (const auto& c : cases) {
    const Replayed r = Replay(c.changes);
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out;
    for (const auto& text : c.says)
      EXPECT_TRUE(Says(r, text)) << c.what << ": missing\n" << text << "\nin\n" << r.out;
  }
}

}  // namespace
}  // namespace vx::test
