// How fast help pages come up: each key of the script shows a page read
// afresh from VX100D.HLP in the current directory (run from the build
// directory, where the help file is laid beside the binary).
#include <benchmark/benchmark.h>

#include "help/help_topic_offsets.h"
#include "screen/menu_box.h"
#include "shell/open_help.h"
#include "shell/program.h"
#include "support/fake_system.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/memory_terminal.h"

namespace {

using namespace vx;

void BM_HelpPageShown(benchmark::State& state) {
  constexpr int kPages = 100;
  std::vector<terminal::Key> script;
  for (int i = 0; i < kPages / 2; ++i) {
    script.push_back(terminal::CharKey('7'));  // the complaint list, from the index
    script.push_back(terminal::CharKey('B'));  // back to the index
  }
  for (auto _ : state) {
    terminal::MemoryTerminal terminal(script);
    terminal::Console console;
    terminal::Keyboard keyboard(terminal, console);
    test::FakeSystem system;
    Program p(console, keyboard, system);
    p.shell.ProgramDir = system.CurrentDirectory();
    p.help.HelpTopicOffsets = help::kHelpTopicOffsets;
    screen::FillBoxChars(p.screen);
    try {
      shell::OpenHelp(p, 11, 1);
    } catch (const terminal::ScriptExhausted&) {}
    benchmark::DoNotOptimize(console.cells());
  }
  state.SetItemsProcessed(state.iterations() * (kPages + 1));
}
BENCHMARK(BM_HelpPageShown)->Unit(benchmark::kMillisecond);

}  // namespace
