// One fixed step with 10,000 components that do nothing (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include "platform/core/World.hpp"

namespace {

// Overrides nothing, so the time measured is the engine's own cost of carrying components.
class Idle : public platform::Component {};

void BM_FixedStepTenThousandIdleComponents(benchmark::State& state) {
  platform::World world(std::make_unique<platform::SaveStore>());
  {
    platform::Scene::BuildScope scope(world.scene());
    // 1,000 objects with 10 components each make up the 10,000.
    for (int i = 0; i < 1000; ++i) {
      platform::GameObject& o = world.scene().CreateObject("o");
      for (int c = 0; c < 10; ++c) o.AddComponent<Idle>();
    }
  }
  // Runs one frame untimed, so work done only on the first frame stays out of the figure.
  world.Frame(platform::Clock::kFixedStep);
  for (auto _ : state) world.Frame(platform::Clock::kFixedStep);
}
BENCHMARK(BM_FixedStepTenThousandIdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
