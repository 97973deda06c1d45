// The save store is written on every hit and read everywhere: a durable write must stay far below
// a frame (goal: median under 50 µs) and a read must be served from memory (goal: under 1 µs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/store/SaveFile.hpp"

namespace {

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() / ("valdrune-bench-" + std::to_string(getpid())) /
         "save.sqlite";
}

// range(0) writes happen before timing: 0 measures a session's first writes, which still grow the
// write-ahead log file; 2000 measures a session in its stride, reusing log space after checkpoints.
void BM_DurableSetInt(benchmark::State& state) {
  platform::Log log;
  auto store = platform::SaveFile::Open(BenchFile(), log);
  int value = 0;
  for (int64_t i = 0; i < state.range(0); ++i) store->SetInt("GOLD", ++value);
  for (auto _ : state) store->SetInt("GOLD", ++value);
  store.reset();
  std::filesystem::remove_all(BenchFile().parent_path());
}
BENCHMARK(BM_DurableSetInt)->Arg(0)->Arg(2000)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
  platform::Log log;
  auto store = platform::SaveFile::Open(BenchFile(), log);
  for (int i = 0; i < 200; ++i) store->SetInt("Medal" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Medal17", 0));
  store.reset();
  std::filesystem::remove_all(BenchFile().parent_path());
}
BENCHMARK(BM_GetInt);

}  // namespace
