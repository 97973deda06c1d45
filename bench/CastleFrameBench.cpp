// CPU time of one frame of "Main" in Mastiff Castle with every respawn group's monster out (each
// group sends its first on its own once the castle is on). Simulation and UI together, headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "GameFrame.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "enemies/EnemyManager.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"

namespace {

// The monsters out in the groups that are on (the castle's, as it is the only area switched on).
int MonstersOut(const platform::Scene& scene) {
  std::vector<enemies::EnemyManager*> groups;
  scene.FindComponents(groups);
  int out = 0;
  for (const enemies::EnemyManager* group : groups)
    for (const auto& ref : group->m_Monsters)
      if (const platform::GameObject* monster = ref.Get(); monster && monster->activeInHierarchy()) ++out;
  return out;
}

void CastleFrame(benchmark::State& state) {
  platform::World world(std::make_unique<platform::SaveStore>(), 1);
  world.log().SetSink(nullptr);
  platform::InstallEngine(world, {});
  world.AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kCastle});
  world.scenes().Register("Main", content::BuildMain);
  world.LoadSceneNow("Main");
  for (int i = 0; i < 150; ++i) world.Frame(platform::Clock::kFixedStep);  // every group has sent its monster
  const int monsters = MonstersOut(world.scene());
  if (monsters == 0) throw std::runtime_error("no monster is out in the castle");
  bench::GameFrame game(world);
  for (auto _ : state) {
    game.Run();
  }
  state.counters["monsters"] = static_cast<double>(monsters);
}
BENCHMARK(CastleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
