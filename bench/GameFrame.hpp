// One frame of a scene as the game runs it at 30 FPS, with the HUD's quads built as the renderer
// builds them each frame (the GL upload is not counted): what the logic benchmarks time.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/core/World.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"

namespace bench {

class GameFrame {
 public:
  explicit GameFrame(platform::World& world) : world_(world), ui_(platform::UiSystem::Of(world)) {}

  void Run() {
    world_.Frame(1.0f / 30.0f);
    ui_.ApplyLayouts();
    ui_.BuildMesh(mesh_);
    benchmark::DoNotOptimize(mesh_);
  }

 private:
  platform::World& world_;
  platform::UiSystem& ui_;
  platform::UiMesh mesh_;
};

}  // namespace bench
