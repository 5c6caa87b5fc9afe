// What opening the About box costs in measuring: the three free-memory
// figures, each read from the system as its line is written.
#include <benchmark/benchmark.h>

#include "os/memory_figures.h"

namespace {

void BM_FreeHeapBytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vx::os::FreeHeapBytes());
}
BENCHMARK(BM_FreeHeapBytes);

void BM_LargestFreeBlockBytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vx::os::LargestFreeBlockBytes());
}
BENCHMARK(BM_LargestFreeBlockBytes);

void BM_UnusedStackBytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vx::os::UnusedStackBytes());
}
BENCHMARK(BM_UnusedStackBytes);

}  // namespace
