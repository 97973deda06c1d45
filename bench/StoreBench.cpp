// The save store is written on every hit and read everywhere: a durable write must stay far below
// a frame (goal: median under 50 µs) and a read must be served from memory (goal: under 1 µs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/store/SaveFile.hpp"

namespace {

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() / ("valdrune-bench-" + std::to_string(getpid())) /
         "save.sqlite";
}

// The game opens its store once per run, so the benchmark does too: closing and reopening stores
// in one process leaves glibc's heap trimming and regrowing on every later write, which triples the
// cost of a write and says nothing about the game.
platform::SaveStore& BenchStore() {
  static platform::Log log;
  static std::unique_ptr<platform::SaveStore> store = [] {
    std::filesystem::remove_all(BenchFile().parent_path());
    auto opened = platform::SaveFile::Open(BenchFile(), log);
    for (int i = 0; i < 200; ++i) opened->SetInt("Medal" + std::to_string(i), i);
    std::atexit([] { std::filesystem::remove_all(BenchFile().parent_path()); });
    return opened;
  }();
  return *store;
}

void BM_DurableSetInt(benchmark::State& state) {
  platform::SaveStore& store = BenchStore();
  int value = store.GetInt("GOLD");
  for (auto _ : state) store.SetInt("GOLD", ++value);
}
BENCHMARK(BM_DurableSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
  platform::SaveStore& store = BenchStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Medal17", 0));
}
BENCHMARK(BM_GetInt);

}  // namespace
