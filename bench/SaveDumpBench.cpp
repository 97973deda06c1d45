// --dump-save prints the whole store: its cost must grow with the number of keys, not with their
// square (a save of 200 000 keys once took 56 s). The reported complexity should read N or NlgN.
#include <benchmark/benchmark.h>

#include <string>

#include "app/SaveDump.hpp"

namespace {

void BM_SaveDump(benchmark::State& state) {
  platform::SaveStore store;
  for (int i = 0; i < state.range(0); ++i) store.SetInt("Key" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(app::SaveDumpJson(store, false));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveDump)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
