#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/World.hpp"

namespace testworld {

// A headless world for tests: a fresh in-memory store, a seeded generator and stepping by hand.
// Every frame is exactly one fixed step (0.02 s) unless a test asks otherwise.
class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 1);

  platform::World& world() { return *world_; }
  platform::Scene& scene() { return world_->scene(); }
  platform::SaveStore& store() { return world_->store(); }
  platform::Log& log() { return world_->log(); }

  // Creates objects as a scene builder would: they wake when `build` returns.
  template <class F>
  void Build(F&& build) {
    platform::Scene::BuildScope scope(scene());
    build(scene());
  }
  // Registers a scene under `name` and loads it at once.
  void LoadScene(const std::string& name, platform::SceneRegistry::Builder builder);

  void StepFrames(int frames, float frameSeconds = platform::Clock::kFixedStep);
  // Steps whole fixed-length frames until at least `seconds` of game time have passed.
  void AdvanceSeconds(float seconds);

 private:
  std::unique_ptr<platform::World> world_;
};

}  // namespace testworld
