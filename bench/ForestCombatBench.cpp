// CPU time of one frame of "Main" in the forest at its busiest: every respawn group's monster out
// and chasing the hero, who swings at them. Simulation and UI together, headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "GameFrame.hpp"
#include "boot/SaveKeys.hpp"
#include "content/areas/StartArea.hpp"
#include "content/dev/ForestFightStage.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"

namespace {

void ForestCombatFrame(benchmark::State& state) {
  platform::World world(std::make_unique<platform::SaveStore>(), 1);
  world.log().SetSink(nullptr);
  platform::InstallEngine(world, {});
  world.store().SetInt(boot::keys::AUTO, 1);  // the hero fights by himself, as the player chose
  world.AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
  world.scenes().Register("Main", content::BuildMain);
  world.LoadSceneNow("Main");
  auto& stage = world.scene().CreateObject("FightStage").AddComponent<content::ForestFightStage>();
  for (int i = 0; i < 150; ++i) world.Frame(platform::Clock::kFixedStep);  // they close in, he swings
  if (!stage.swinging()) throw std::runtime_error("the hero never locked on");
  bench::GameFrame game(world);
  for (auto _ : state) {
    game.Run();
  }
  state.counters["monsters"] = static_cast<double>(stage.monsters().size());
}
BENCHMARK(ForestCombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
