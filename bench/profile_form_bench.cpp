// How long the profile form takes to handle a key and to open and close:
// a profile typed and accepted through New Profile, against the in-memory
// terminal, so the figure is the program's own work per key.
#include <benchmark/benchmark.h>

#include "profile/profile_flows.h"
#include "screen/menu_box.h"
#include "shell/program.h"
#include "support/fake_system.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/memory_terminal.h"

namespace {

using namespace vx;

std::vector<terminal::Key> ProfileKeys() {
  std::vector<terminal::Key> keys;
  for (char c : std::string("John Smith\r1980\r70\r150\rm"))
    keys.push_back(terminal::CharKey(static_cast<unsigned char>(c)));
  keys.push_back(terminal::ExtendedKey(terminal::scan::F1));
  return keys;
}

void BM_NewProfileTypedAndAccepted(benchmark::State& state) {
  const auto keys = ProfileKeys();
  for (auto _ : state) {
    terminal::MemoryTerminal terminal(keys);
    terminal::Console console;
    terminal::Keyboard keyboard(terminal, console);
    test::FakeSystem system;
    Program p(console, keyboard, system);
    screen::FillBoxChars(p.screen);
    profile::NewProfile(p.screen, p.profile, p.system);
    benchmark::DoNotOptimize(p.profile.SubjectProfile.HeightCm);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(keys.size()));
}
BENCHMARK(BM_NewProfileTypedAndAccepted);

}  // namespace
