// CPU time of one frame of "Main" in the hub: simulation and UI together, headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameFrame.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"

namespace {

void MainFrame(benchmark::State& state) {
  platform::World world(std::make_unique<platform::SaveStore>(), 1);
  world.log().SetSink(nullptr);
  platform::InstallEngine(world, {});
  platform::Input& input = platform::Input::Of(world);
  world.scenes().Register("Main", content::BuildMain);
  world.LoadSceneNow("Main");
  for (int i = 0; i < 100; ++i) world.Frame(platform::Clock::kFixedStep);  // settle: land, start-up
  input.SetInjectedStick(platform::Vec2(0.6f, 0.8f));
  bench::GameFrame game(world);
  int frame = 0;
  for (auto _ : state) {
    // Walk in a slow circle so the hero, camera, mini map and lights keep changing.
    if (++frame % 50 == 0) input.SetInjectedStick(platform::Vec2(-input.Stick().y, input.Stick().x));
    game.Run();
  }
}
BENCHMARK(MainFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
