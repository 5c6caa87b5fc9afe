// What opening the About box costs in measuring: the three free-memory
// figures, each read from the system as its line is written.
#include <benchmark/benchmark.h>

#include "platform/memory_figures.h"

namespace {

void BM_FreeHeapBytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vx::platform::FreeHeapBytes());
}
BENCHMARK(BM_FreeHeapBytes);

void BM_LargestFreeBlockBytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vx::platform::LargestFreeBlockBytes());
}
BENCHMARK(BM_LargestFreeBlockBytes);

void BM_UnusedStackBytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vx::platform::UnusedStackBytes());
}
BENCHMARK(BM_UnusedStackBytes);

}  // namespace
