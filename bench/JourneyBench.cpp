// The worst frame of a whole journey in "Main": from the hub through the world map down into the
// forest and home again through its exit gate — the fades, the areas switched on and off, the
// teleports, the music, the captions and the hint bar's refresh. Simulation and UI together,
// headless, CPU time of the process per frame. One iteration is one journey there and back; its
// time is the journey's worst frame (the goal: under 4 ms); counters: the worst frame of all, the
// mean frame, and the worst frame of the very first journey.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "content/scenes/MainScene.hpp"
#include "dungeon/BaseGateController.hpp"
#include "hub/MainGateWindow.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/FrameStats.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kLegFrames = 100;  // 3.3 s: the fade, the arrival, the caption come and gone

struct Worst {
  double worst = 0, total = 0;
  int frames = 0;
};

class JourneyRun {
 public:
  JourneyRun() : world_(std::make_unique<platform::SaveStore>(), 1) {
    world_.log().SetSink(nullptr);
    platform::InstallEngine(world_, {});
    world_.scenes().Register("Main", content::BuildMain);
    world_.LoadSceneNow("Main");
    for (int i = 0; i < 100; ++i)
      Frame(platform::Clock::kFixedStep);  // settle: land, start-up, the HUD drawn
    map_ = world_.scene().FindComponent<hub::MainGateWindow>(true);
    exit_ = world_.scene().FindComponent<dungeon::BaseGateController>(true);
    if (!map_ || !exit_) throw std::runtime_error("Main has no world map or no exit gate");
  }

  // Hub → forest → hub; the worst and the mean frame in milliseconds.
  Worst Journey() {
    Worst w;
    map_->gameObject().GetComponent<platform::WindowToggle>()->Show();  // the gate examined
    Leg(w, [this] { map_->BTN_01GreenWood(); });
    Leg(w, [this] { exit_->PUB_Move(); });
    if (!map_->m_BaseArea->activeInHierarchy()) throw std::runtime_error("the hero did not come home");
    return w;
  }

 private:
  template <class Start>
  void Leg(Worst& w, Start start) {
    for (int i = 0; i < kLegFrames; ++i) {
      const double before = platform::FrameStats::ProcessCpuSeconds();
      if (i == 0) start();
      Frame(kFrame);
      const double ms = (platform::FrameStats::ProcessCpuSeconds() - before) * 1000;
      w.worst = std::max(w.worst, ms);
      w.total += ms;
      ++w.frames;
    }
  }

  void Frame(float seconds) {
    world_.Frame(seconds);
    // The HUD's quads, as the renderer builds them each frame (the GL upload is not counted).
    platform::UiSystem& ui = platform::UiSystem::Of(world_);
    ui.ApplyLayouts();
    ui.BuildMesh(mesh_);
    benchmark::DoNotOptimize(mesh_);
  }

  platform::World world_;
  hub::MainGateWindow* map_ = nullptr;
  dungeon::BaseGateController* exit_ = nullptr;
  platform::UiMesh mesh_;
};

void JourneyWorstFrame(benchmark::State& state) {
  JourneyRun run;
  // The first journey wakes the forest's components (their Awake runs when it is first switched
  // on) and draws its captions and objectives for the first time: counted apart.
  const Worst first = run.Journey();
  double worst = 0, total = 0;
  int frames = 0;
  for (auto _ : state) {
    const Worst w = run.Journey();
    state.SetIterationTime(w.worst / 1000);
    worst = std::max(worst, w.worst);
    total += w.total;
    frames += w.frames;
  }
  state.counters["first_worst_ms"] = first.worst;
  state.counters["worst_ms"] = worst;
  state.counters["mean_ms"] = frames ? total / frames : 0;
}
BENCHMARK(JourneyWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
