// A complete interrogation in-process, with scripted keys against the
// memory terminal: the complaint list, both checklists, a walk of twenty
// questions and the diagnosis. And the real program in a pseudo-terminal:
// the bytes the terminal receives for each answered question.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "interrogation/interrogate.h"
#include "interrogation_driver.h"
#include "intro_pages.h"
#include "profile/subject_profile.h"
#include "pty_session.h"
#include "screen/menu_box.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "support/fake_system.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"
#include "terminal/memory_terminal.h"

namespace {

constexpr int kQuestions = 20;

std::string Node(int fact, int yes, int no) {
  char s[16];
  std::snprintf(s, sizeof s, "%03X%03X%03X", fact, yes, no);
  return s;
}

void Prepare(vx::Program& p) {
  vx::screen::FillBoxChars(p.screen);
  vx::screen::NormalVideo(p.screen);
  vx::shell::DrawTitleAndStatus(p);
  p.profile.SubjectProfile.Name = "Ann Lee";
  p.profile.SubjectProfile.BirthYear = 1990;
  p.profile.SubjectProfile.Sex = vx::profile::Sex::Female;
  p.profile.SubjectProfile.HeightInches = 66;
  p.profile.SubjectProfile.WeightPounds = 140;
  p.profile.ProfileInMemory = true;
  vx::profile::DrawSubjectLine(p.screen, p.profile);
  for (auto& name : p.knowledge.Knowledge.ComplaintNames) name = "Complaint";
  p.knowledge.Knowledge.ComplaintStart.fill(1);
  for (int i = 0; i < kQuestions; ++i) {
    p.knowledge.Knowledge.NodeLines[1 + i] = Node(120 + i, 2 + i, 2 + i);
    p.knowledge.Knowledge.QuestionLines[11 + i] =
        "Does the subject have a symptom that takes a line of text to describe, number " +
        std::to_string(i) + "?";
  }
  p.knowledge.Knowledge.NodeLines[1 + kQuestions] = Node(0, 0, 1);
  p.knowledge.Knowledge.DiagnosisLines[1] = "A diagnosis of moderate length, written on one line.";
}

void CompleteInterrogation(benchmark::State& state) {
  for (auto _ : state) {
    vx::terminal::MemoryTerminal terminal;
    vx::terminal::Console console;
    vx::terminal::Keyboard keyboard{terminal, console};
    vx::test::FakeSystem system;
    vx::Program p{console, keyboard, system};
    Prepare(p);
    terminal.Feed(
        {vx::terminal::CharKey(13), vx::terminal::CharKey(13), vx::terminal::CharKey(13)});
    terminal.Type(std::string(kQuestions, 'y'));
    terminal.Type(" ");
    vx::interrogation::Interrogate(p.screen, p.knowledge, p.profile, p.system);
    benchmark::DoNotOptimize(p.knowledge.AnswerTable);
  }
  state.counters["questions"] = kQuestions;
}
BENCHMARK(CompleteInterrogation)->Unit(benchmark::kMicrosecond);

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("the program did not reach: ") + what);
}

// A new profile, the complaint Fever, both lists accepted, then every
// question answered no; the bytes of each answer are those that the
// answer, the next question and its prompt cost on the terminal line.
void BytesPerAnsweredQuestion(benchmark::State& state) {
  using vx::e2e::PtySession;
  for (auto _ : state) {
    PtySession s;
    const std::string why = vx::e2e::PassIntroOrSayWhy(s);
    if (!why.empty()) throw std::runtime_error(why);
    Require(s.WaitUntil([&] { return s.Row(15).find("<ESC> to quit") != std::string::npos; }),
            "the TOP menu");
    s.Send("21");
    Require(s.WaitUntil([&] { return s.Row(6).find("NEW PROFILE") != std::string::npos; }),
            "the profile form");
    s.Send("Ann Lee\r1990\r65\r140\rf");
    s.Send(vx::e2e::kF1);
    s.Send("4");
    for (int i = 0; i < 5; ++i) s.Send(vx::e2e::kDown);
    s.Send("\r\r\r");
    Require(s.WaitUntil([&] { return vx::e2e::AtQuestion(s); }), "the first question");
    s.Settle();

    int answered = 0;
    std::size_t bytes = 0;
    while (!vx::e2e::AtDiagnosis(s)) {
      const std::string question = vx::e2e::QuestionOnScreen(s);
      const std::size_t start = s.bytes_received();
      s.Send("n");
      Require(s.WaitUntil(
                  [&] { return vx::e2e::AtNewQuestion(s, question) || vx::e2e::AtDiagnosis(s); }),
              "the next question");
      s.Settle(std::chrono::milliseconds(50));
      bytes += s.bytes_received() - start;
      ++answered;
    }
    state.counters["answered"] = answered;
    state.counters["bytes_per_answer"] = static_cast<double>(bytes) / answered;
  }
}
BENCHMARK(BytesPerAnsweredQuestion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
