#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputAction.hpp"

namespace testworld {

class ScriptedBackend;
class TestDevice;

// A headless world for tests: a fresh in-memory store, a seeded generator, the whole engine
// installed as the app installs it, and stepping by hand. Every frame is exactly one fixed step
// (0.02 s) unless a test asks otherwise. Unless `engine` names others, the device is a TestDevice
// and the back-end a ScriptedBackend, both reachable below.
class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 1, platform::EngineDesc engine = {});
  // A world on `store` instead (one with a backend of the test's, or a save file's).
  explicit TestWorld(std::unique_ptr<platform::SaveStore> store, uint64_t seed = 1,
                     platform::EngineDesc engine = {});

  platform::World& world() { return *world_; }
  platform::Scene& scene() { return world_->scene(); }
  platform::SaveStore& store() { return world_->store(); }
  platform::Log& log() { return world_->log(); }
  // The test doubles, unless the test gave its own.
  TestDevice& device();
  ScriptedBackend& backend();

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

  // Input as a player gives it. PressButton clicks the UI button on the named object and fails
  // the test when there is none or it cannot be clicked.
  void PressButton(const std::string& objectName);
  // Holds the virtual stick (keyboard or pad) at x, y in -1..1 until ReleaseStick.
  void HoldStick(platform::Vec2 value);
  void ReleaseStick() { HoldStick(platform::Vec2(0)); }
  // Presses a named action for one frame.
  void TapAction(platform::InputAction action);

 private:
  std::unique_ptr<platform::World> world_;
};

}  // namespace testworld
