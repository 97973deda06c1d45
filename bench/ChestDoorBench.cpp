// CPU time of the frames of "Main" in the forest while a chest opens and while a locked door is
// unlocked and swings open: every frame of each two-second scene is timed, and the slowest one
// is reported (budget: 4 ms). Simulation and UI together, headless.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "boot/SaveKeys.hpp"
#include "content/areas/DungeonDoor.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/DoorControler.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {
constexpr int kSceneFrames = 60;  // two seconds at 30 frames a second

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Forest {
  platform::World world{std::make_unique<platform::SaveStore>(), 1};
  platform::UiMesh mesh;

  Forest() {
    world.log().SetSink(nullptr);
    platform::InstallEngine(world, {});
    world.AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    world.scenes().Register("Main", content::BuildMain);
    world.LoadSceneNow("Main");
    for (int i = 0; i < 60; ++i) world.Frame(platform::Clock::kFixedStep);  // settle
  }
  // One frame as the game runs it, with the HUD's quads built as the renderer would.
  double TimedFrame() {
    const double start = ThreadCpuMs();
    world.Frame(1.0f / 30.0f);
    platform::UiSystem& ui = platform::UiSystem::Of(world);
    ui.ApplyLayouts();
    ui.BuildMesh(mesh);
    benchmark::DoNotOptimize(mesh);
    return ThreadCpuMs() - start;
  }
  // Runs the scene `begin` starts and returns its slowest frame.
  template <class Begin>
  double SlowestFrame(Begin&& begin) {
    const double start = ThreadCpuMs();
    begin();
    double slowest = ThreadCpuMs() - start;
    for (int i = 0; i < kSceneFrames; ++i) slowest = std::max(slowest, TimedFrame());
    return slowest;
  }
};

void Report(benchmark::State& state, double slowest, double total) {
  state.counters["max_frame_ms"] = slowest;
  state.counters["mean_frame_ms"] =
      benchmark::Counter(total / kSceneFrames, benchmark::Counter::kAvgIterations);
}

void ChestOpening(benchmark::State& state) {
  Forest forest;
  platform::GameObject* chest = forest.world.scene().Find("Chest0");
  if (!chest) throw std::runtime_error("the forest has no Chest0");
  auto& controller = *chest->GetComponent<dungeon::ChestEventController>();
  double slowest = 0, total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forest.world.store().SetInt(boot::keys::Chest(0), 0);  // closed again, for the next opening
    chest->SetTag("Chest");
    controller.m_ChestTra->SetLocalEulerAngles(platform::Vec3(0));
    state.ResumeTiming();
    const double start = ThreadCpuMs();
    slowest = std::max(slowest, forest.SlowestFrame([&] { controller.PUB_Open(); }));
    total += ThreadCpuMs() - start;
  }
  Report(state, slowest, total);
}
BENCHMARK(ChestOpening)->Unit(benchmark::kMillisecond);

void DoorUnlock(benchmark::State& state) {
  Forest forest;
  platform::Scene& s = forest.world.scene();
  dungeon::DoorControler* door = nullptr;
  {
    platform::Scene::BuildScope scope(s);
    platform::GameObject& area = *s.Find("CarbineArea");
    door =
        &content::BuildLockedDoor(s, area, content::ReradodOvezadLayout::kArrival + platform::Vec3(0, 0, 4),
                                  0, 0, content::DoorMessageHome(s, *s.Find("HUD")));
  }
  double slowest = 0, total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forest.world.store().SetMany({{boot::keys::Item(20), 1}, {boot::keys::Door(0), 0}});
    door->m_DoorClose->SetActive(true);
    door->m_DoorOpen->SetActive(false);
    door->GetComponent<platform::BoxCollider>()->SetEnabled(true);
    state.ResumeTiming();
    const double start = ThreadCpuMs();
    slowest = std::max(slowest, forest.SlowestFrame([&] { door->PUB_Open(); }));
    total += ThreadCpuMs() - start;
  }
  Report(state, slowest, total);
}
BENCHMARK(DoorUnlock)->Unit(benchmark::kMillisecond);

}  // namespace
