#include <benchmark/benchmark.h>

#include <memory>

#include "content/dev/UIGalleryScene.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiWalker.hpp"

namespace {

// The CPU side of one UI frame of "UIGallery" at 1920 × 1080: layout, walking every element and
// filling the quads (the GL upload is one buffer copy on top). Goal: under 1 ms.
void DrawUIGallery(benchmark::State& state) {
  platform::World world(std::make_unique<platform::SaveStore>(), 1);
  world.log().SetSink(nullptr);
  platform::InstallEngine(world, {});
  world.scenes().Register("UIGallery", content::BuildUIGallery);
  world.LoadSceneNow("UIGallery");
  world.Frame(0.02f);
  platform::UiSystem& ui = platform::UiSystem::Of(world);
  platform::UiMesh mesh;
  ui.BuildMesh(mesh);  // warm: glyphs rasterised, layouts cached, buffers grown
  int elements = 0;
  for (const platform::Canvas* canvas : ui.canvases())
    platform::UiWalker::Walk(*canvas, [&](const platform::UiVisit&) { ++elements; });
  int glyphQuads = 0;
  for (const platform::UiBatch& batch : mesh.batches())
    glyphQuads += batch.glyph ? static_cast<int>(batch.quadCount) : 0;
  for (auto _ : state) {
    ui.BuildMesh(mesh);
    benchmark::DoNotOptimize(mesh.vertices().data());
  }
  state.counters["elements"] = elements;
  state.counters["glyph_quads"] = glyphQuads;
  state.counters["quads"] = mesh.quadCount();
  state.counters["batches"] = static_cast<double>(mesh.batches().size());
}
BENCHMARK(DrawUIGallery)->Unit(benchmark::kMicrosecond);

}  // namespace
