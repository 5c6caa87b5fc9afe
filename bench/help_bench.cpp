// How fast help pages come up: each key of the script shows a page read
// afresh from VX100D.HLP in the current directory (run from the build
// directory, where the help file is laid beside the binary).
#include <benchmark/benchmark.h>

#include "help/help_topic_offsets.h"
#include "help/help_viewer.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/memory_terminal.h"
#include "program.h"
#include "screen/menu_box.h"
#include "support/fake_system.h"

namespace {

using namespace vx;

void BM_HelpPageShown(benchmark::State& state) {
  constexpr int kPages = 100;
  std::vector<platform::Key> script;
  for (int i = 0; i < kPages / 2; ++i) {
    script.emplace_back("7");  // the complaint list, from the index
    script.emplace_back("B");  // back to the index
  }
  for (auto _ : state) {
    platform::MemoryTerminal terminal(script);
    platform::Console console;
    platform::Keyboard keyboard(terminal, console);
    test::FakeSystem system;
    Program p(console, keyboard, system);
    p.ProgramDir = system.CurrentDirectory();
    p.Knowledge.HelpTopicOffsets = help::kHelpTopicOffsets;
    screen::FillBoxChars(p);
    try {
      help::ShowHelp(p, 11, 1);
    } catch (const platform::ScriptExhausted&) {
    }
    benchmark::DoNotOptimize(console.cells());
  }
  state.SetItemsProcessed(state.iterations() * (kPages + 1));
}
BENCHMARK(BM_HelpPageShown)->Unit(benchmark::kMillisecond);

}  // namespace
