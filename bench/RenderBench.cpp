// Frames per second of a Gallery-like scene: the Gallery filled up to 1,000 mesh objects and about
// 500 live particles, at 1280 × 720 through SDL's offscreen driver (Mesa llvmpipe here). Goal: 60.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "content/dev/GalleryScene.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/RenderRegistry.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/window/Window.hpp"

namespace {

// The total Fill aims for, the Gallery's own meshes included: its loop starts at their count, so a
// Gallery already this large gets no clutter at all.
constexpr int kMeshObjects = 1000;
// A fixed game step, whatever a frame really takes, so slow and fast machines simulate the same
// scene.
constexpr float kFrame = 1.0f / 60;

size_t LiveParticles(platform::RenderRegistry& registry) {
  size_t count = 0;
  for (const platform::ParticleSystem* p : registry.particles.items()) count += p->Particles().size();
  return count;
}

// Small crates and stones scattered over the plaza and the meadow, sharing two meshes, until the
// scene holds kMeshObjects mesh renderers; and a fountain that tops the particles up to about
// 500 (the Gallery's own looks hold some 270).
void Fill(platform::Scene& scene, size_t meshesAlready) {
  const platform::MeshPtr crate = platform::primitives::RoundedBox(platform::Vec3(0.5f), 0.06f, 1);
  const platform::MeshPtr stone = platform::primitives::Sphere(0.3f, 8, 5);
  // Carries on from the existing count: with 100 meshes there already, i runs from 100 to 999 and
  // adds 900.
  for (size_t i = meshesAlready; i < kMeshObjects; ++i) {
    auto& part = scene.CreateObject("Clutter");
    const float angle = static_cast<float>(i) * 2.39996f;  // golden-angle spiral
    // Growing with the square root keeps the density about even: i = 100 lands 11 units out, i =
    // 999 about 30.4.
    const float radius = 2 + std::sqrt(static_cast<float>(i)) * 0.9f;
    part.transform().SetPosition(
        platform::Vec3(std::sin(angle) * radius, 0.3f, std::cos(angle) * radius + 3));
    auto& r = part.AddComponent<platform::MeshRenderer>();
    r.mesh = i % 2 ? crate : stone;
    r.material.baseColor = platform::Vec4(0.6f + 0.15f * static_cast<float>(i % 3), 0.5f, 0.35f, 1);
  }
  auto& fountain = scene.CreateObject("Fountain").AddComponent<platform::ParticleSystem>();
  fountain.transform().SetPosition(platform::Vec3(-3, 0.5f, -2));
  fountain.desc.maxParticles = 256;
  // 115 particles a second living 2 s each settle at about 230, under the cap of 256, so the rate
  // and not the cap sets the count.
  fountain.desc.rate = 115;
  fountain.desc.lifetime = {2, 2};
  fountain.desc.startSpeed = {2, 3};
  fountain.desc.gravity = platform::Vec3(0, -3, 0);
}

void BM_GalleryFrame(benchmark::State& state) {
  // The last argument 0 keeps a value already in the environment, so the driver can be chosen from
  // the shell.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto window = platform::Window::Open(platform::Window::Desc{"Valdrune bench", 1280, 720, false}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    platform::World world(std::make_unique<platform::SaveStore>(), 1);
    platform::EngineDesc engine;
    // A plain pointer: the window is declared before the world and so outlives it.
    engine.window = window.get();
    platform::InstallEngine(world, std::move(engine));
    world.scenes().Register("Gallery", content::BuildGallery);
    world.LoadSceneNow("Gallery");
    auto& registry = platform::RenderRegistry::Of(world);
    {
      platform::Scene::BuildScope scope(world.scene());
      // The mesh count is taken before Fill creates anything, so it covers only what the Gallery
      // built.
      Fill(world.scene(), registry.meshes.items().size());
    }
    // Set before the warm-up, so the untimed frames already run in the mode being measured.
    registry.settings->values.shadows = state.range(0) != 0;
    // 180 frames are 3 s of game time, longer than the fountain's 2 s lifetime, so births and
    // deaths balance before timing starts.
    for (int i = 0; i < 180; ++i) world.Frame(kFrame);  // particles reach their steady state
    for (auto _ : state) {
      world.Frame(kFrame);
      // Waits until OpenGL has carried out the frame; without it an iteration could end with
      // drawing still queued.
      glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshes"] = static_cast<double>(registry.meshes.items().size());
    state.counters["particles"] = static_cast<double>(LiveParticles(registry));
    // These figures describe the last frame alone, unlike fps, which is a rate over the whole
    // timed run.
    const auto& stats = world.Service<platform::Renderer>()->LastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["culled"] = stats.meshesCulled;
    state.counters["triangles"] = stats.triangles;
    state.counters["casters"] = stats.shadowCasters;
  }
}
// Runs twice, with shadows and then without. Real time is used because CPU time of the main thread
// would leave out work done on the driver's threads.
BENCHMARK(BM_GalleryFrame)->ArgName("shadows")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
