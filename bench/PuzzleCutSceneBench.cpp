// CPU time of each frame of the forest's switch-puzzle cut-scene in "Main" (logic and UI, headless,
// as ForestCombatBench measures a frame): the last crystal struck, the view cut to the barrier, the
// barrier shrinking away, the view back, against the steady frames before and after it. Every
// frame's time is measured, so the figure that counts is the worst one.
//
//   bench_PuzzleCutSceneBench [RUNS]        (default 5 scenes, each in a fresh world)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/areas/ForestPuzzles.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/SwitchController.hpp"
#include "dungeon/SwitchManeger.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/FrameStats.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/MainPlayerController.hpp"

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kSteadyFrames = 90;
constexpr float kSceneSeconds = 6.5f;  // the group's scene lasts 6 s

struct Span {
  int frames = 0;
  double total = 0, worst = 0;  // seconds
  void Add(double seconds) {
    ++frames;
    total += seconds;
    worst = std::max(worst, seconds);
  }
  void Merge(const Span& other) {
    frames += other.frames;
    total += other.total;
    worst = std::max(worst, other.worst);
  }
  double MeanMs() const { return frames ? total / frames * 1000 : 0; }
  double WorstMs() const { return worst * 1000; }
};

class PuzzleWorld {
 public:
  PuzzleWorld() : world_(std::make_unique<platform::SaveStore>(), 1) {
    world_.log().SetSink(nullptr);
    platform::InstallEngine(world_, {});
    world_.AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kForest});
    // Two crystals already lit: the next blow solves the group.
    for (int i = 0; i < 2; ++i)
      world_.store().SetInt(content::ForestPuzzleLayout::kSwitchKeys[static_cast<size_t>(i)], 1);
    world_.store().SetInt(std::string(content::ForestPuzzleLayout::kGroupKey) + "cnt", 2);
    world_.scenes().Register("Main", content::BuildMain);
    world_.LoadSceneNow("Main");
  }
  // One frame as the game runs it, with the HUD's quads built as the renderer would.
  double Frame() {
    const double start = platform::FrameStats::ProcessCpuSeconds();
    world_.Frame(kFrameSeconds);
    platform::UiSystem& ui = platform::UiSystem::Of(world_);
    ui.ApplyLayouts();
    ui.BuildMesh(mesh_);
    return platform::FrameStats::ProcessCpuSeconds() - start;
  }
  Span Frames(int count) {
    Span span;
    for (int i = 0; i < count; ++i) span.Add(Frame());
    return span;
  }
  dungeon::SwitchManeger& Group() {
    return *world_.scene().Find("CarvinSwitchGroup")->GetComponent<dungeon::SwitchManeger>();
  }
  // The sword's blow on the last crystal, as its trigger contact delivers it.
  void StrikeLastCrystal() {
    auto* hero = world_.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    world_.scene()
        .Find("CarvinSwitch2")
        ->GetComponent<dungeon::SwitchController>()
        ->OnTriggerEnter(*hero->m_swordCol);
  }

 private:
  platform::World world_;
  platform::UiMesh mesh_;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  Span before, scene, after;
  for (int run = 0; run < runs; ++run) {
    PuzzleWorld w;
    w.Frames(kSteadyFrames);  // warm-up: the first frames build caches
    const Span b = w.Frames(kSteadyFrames);
    w.StrikeLastCrystal();
    if (!w.Group().Playing()) {
      std::fprintf(stderr, "bench: the last crystal did not start the scene\n");
      return 1;
    }
    Span s;
    while (w.Group().Playing()) s.Add(w.Frame());
    s.Add(w.Frame());
    const Span a = w.Frames(kSteadyFrames);
    if (s.frames * kFrameSeconds > kSceneSeconds + 0.5f) std::fprintf(stderr, "bench: the scene ran long\n");
    before.Merge(b);
    scene.Merge(s);
    after.Merge(a);
  }
  std::printf("puzzle cut-scene, %d runs, CPU per frame (logic + UI, headless, 30 fps steps)\n", runs);
  std::printf("  steady before  %5d frames  mean %5.2f ms  worst %5.2f ms\n", before.frames, before.MeanMs(),
              before.WorstMs());
  std::printf("  cut-scene      %5d frames  mean %5.2f ms  worst %5.2f ms\n", scene.frames, scene.MeanMs(),
              scene.WorstMs());
  std::printf("  steady after   %5d frames  mean %5.2f ms  worst %5.2f ms\n", after.frames, after.MeanMs(),
              after.WorstMs());
  return 0;
}
