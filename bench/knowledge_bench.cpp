// Start-up's load of a full-size knowledge set (270 node lines, 79
// questions, 75 diagnoses) and the expansion of coded text.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "interrogation/walk_screen.h"
#include "knowledge/built_in_lists.h"
#include "knowledge/facts.h"
#include "knowledge/load_knowledge.h"
#include "knowledge/text_expansion.h"
#include "knowledge/walk.h"
#include "shell/program.h"
#include "support/fake_system.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/memory_terminal.h"

namespace {

using namespace vx;

const std::string kStartup = std::string(VX_FIXTURES_DIR) + "/startup";

struct Fixture {
  terminal::MemoryTerminal terminal;
  terminal::Console console;
  terminal::Keyboard keyboard{terminal, console};
  test::FakeSystem system;
  Program program{console, keyboard, system};
};

// Loads the full-size set from the fixture directory into `f`; false,
// with the benchmark skipped, when the directory is missing.
bool LoadFullSet(benchmark::State& state, Fixture& f) {
  if (chdir(kStartup.c_str()) != 0) {
    state.SkipWithError("no fixture directory");
    return false;
  }
  knowledge::LoadKnowledgeBase(f.program.knowledge.Knowledge);
  return true;
}

// From the files on disk, as start-up does it: open, read, check.
void BM_LoadKnowledgeBase(benchmark::State& state) {
  if (chdir(kStartup.c_str()) != 0) {
    state.SkipWithError("no fixture directory");
    return;
  }
  for (auto _ : state) {
    Fixture f;
    knowledge::LoadKnowledgeBase(f.program.knowledge.Knowledge);
    benchmark::DoNotOptimize(f.program.knowledge.Knowledge.NodeLines[270]);
  }
}
BENCHMARK(BM_LoadKnowledgeBase)->Unit(benchmark::kMicrosecond);

// Every question and diagnosis line of the set, expanded; bytes counted
// are the plain text produced.
void BM_ExpandText(benchmark::State& state) {
  Fixture f;
  if (!LoadFullSet(state, f)) return;
  const auto& kb = f.program.knowledge.Knowledge;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (int n = 1; n <= knowledge::kQuestionCount; ++n) {
      const std::string t =
          knowledge::ExpandText(f.program.knowledge.Knowledge.PairTable, kb.QuestionLines[n]);
      bytes += t.size();
      benchmark::DoNotOptimize(t.data());
    }
    for (int n = 1; n <= knowledge::kDiagnosisCount; ++n) {
      const std::string t =
          knowledge::ExpandText(f.program.knowledge.Knowledge.PairTable, kb.DiagnosisLines[n]);
      bytes += t.size();
      benchmark::DoNotOptimize(t.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.SetItemsProcessed(state.iterations() *
                          (knowledge::kQuestionCount + knowledge::kDiagnosisCount));
}
BENCHMARK(BM_ExpandText);

// A question written into the walk's window, wrapped.
void BM_ShowText(benchmark::State& state) {
  Fixture f;
  knowledge::FillBuiltInLists(f.program.knowledge.Knowledge);
  f.console.SetWindow(3, 23);
  const std::string line =
      "/HS had a temperature above normal for more than three days in a row, with shivering?";
  for (auto _ : state)
    interrogation::ShowText(f.program.screen, f.program.knowledge.Knowledge, line);
}
BENCHMARK(BM_ShowText);

// The walk alone: from every complaint's start line of the set to a leaf,
// each question answered by the parity of its fact (yes for odd).
void BM_Walk(benchmark::State& state) {
  Fixture f;
  if (!LoadFullSet(state, f)) return;
  const auto& kb = f.program.knowledge.Knowledge;
  const auto by_parity = [](int fact) { return fact % 2 != 0 ? knowledge::kYes : knowledge::kNo; };
  for (auto _ : state) {
    for (int c = 0; c < knowledge::kComplaints; ++c) {
      std::array<int, 190> answers{};
      const auto r = knowledge::Walk(kb, answers, kb.ComplaintStart[c], by_parity);
      benchmark::DoNotOptimize(r.line);
    }
  }
  state.SetItemsProcessed(state.iterations() * knowledge::kComplaints);
}
BENCHMARK(BM_Walk);

}  // namespace
