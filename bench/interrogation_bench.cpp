// A complete interrogation in-process, with scripted keys against the
// memory terminal: the complaint list, both checklists, a walk of twenty
// questions and the diagnosis.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "interrogation/interrogate.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/memory_terminal.h"
#include "profile/subject_profile.h"
#include "program.h"
#include "screen/menu_box.h"
#include "shell/program_run.h"
#include "support/fake_system.h"

namespace {

constexpr int kQuestions = 20;

std::string Node(int fact, int yes, int no) {
  char s[16];
  std::snprintf(s, sizeof s, "%03X%03X%03X", fact, yes, no);
  return s;
}

void Prepare(vx::Program& p) {
  vx::screen::FillBoxChars(p);
  vx::screen::NormalVideo(p);
  vx::shell::DrawTitleAndStatus(p);
  p.SubjectProfile.Name = "Ann Lee";
  p.SubjectProfile.BirthYear = 1990;
  p.SubjectProfile.Sex = 1;
  p.SubjectProfile.HeightInches = 66;
  p.SubjectProfile.WeightPounds = 140;
  p.ProfileInMemory = true;
  vx::profile::DrawSubjectLine(p);
  for (auto& name : p.Knowledge.ComplaintNames) name = "Complaint";
  p.Knowledge.ComplaintStart.fill(1);
  for (int i = 0; i < kQuestions; ++i) {
    p.Knowledge.NodeLines[1 + i] = Node(120 + i, 2 + i, 2 + i);
    p.Knowledge.QuestionLines[11 + i] =
        "Does the subject have a symptom that takes a line of text to describe, number " +
        std::to_string(i) + "?";
  }
  p.Knowledge.NodeLines[1 + kQuestions] = Node(0, 0, 1);
  p.Knowledge.DiagnosisLines[1] = "A diagnosis of moderate length, written on one line.";
}

void BM_CompleteInterrogation(benchmark::State& state) {
  for (auto _ : state) {
    vx::platform::MemoryTerminal terminal;
    vx::platform::Console console;
    vx::platform::Keyboard keyboard{terminal, console};
    vx::test::FakeSystem system;
    vx::Program p{console, keyboard, system};
    Prepare(p);
    terminal.Feed({vx::platform::CharKey(13), vx::platform::CharKey(13),
                   vx::platform::CharKey(13)});
    terminal.Type(std::string(kQuestions, 'y'));
    terminal.Type(" ");
    vx::interrogation::Interrogate(p);
    benchmark::DoNotOptimize(p.AnswerTable);
  }
  state.counters["questions"] = kQuestions;
}
BENCHMARK(BM_CompleteInterrogation)->Unit(benchmark::kMicrosecond);

}  // namespace
