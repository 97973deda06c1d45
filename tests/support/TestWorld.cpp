/*
 * Builds a world with the full engine and drives it frame by frame. Construction fills in the test
 * doubles before installing the engine, and the accessors later fetch them back from the world.
 * Scene, time and input helpers act on that same world, so injected input takes effect as frames
 * are stepped.
 */
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/ui/Button.hpp"
#include "support/ScriptedBackend.hpp"
#include "support/TestDevice.hpp"

namespace testworld {

TestWorld::TestWorld(uint64_t seed, platform::EngineDesc engine)
    : TestWorld(std::make_unique<platform::SaveStore>(), seed, std::move(engine)) {}

TestWorld::TestWorld(std::unique_ptr<platform::SaveStore> store, uint64_t seed, platform::EngineDesc engine)
    : world_(std::make_unique<platform::World>(std::move(store), seed)) {
  // Tests read the log through Recent(); keep the terminal quiet.
  world_->log().SetSink(nullptr);
  world_->log().SetEnabled(true);
  // Defaults go in only where the caller left a factory empty, and before the description is moved
  // into InstallEngine.
  if (!engine.device) engine.device = [](platform::World&) { return std::make_unique<TestDevice>(); };
  if (!engine.backend)
    engine.backend = [](platform::World& w) {
      // The back-end posts to this same world's queue, so its replies arrive as this world is
      // stepped.
      return std::make_unique<ScriptedBackend>(platform::MainLoopQueue::Of(w));
    };
  platform::InstallEngine(*world_, std::move(engine));
}

// A world given its own device or back-end throws std::bad_cast here, which fails the test.
TestDevice& TestWorld::device() {
  return dynamic_cast<TestDevice&>(platform::Device::Of(*world_));
}

ScriptedBackend& TestWorld::backend() {
  return dynamic_cast<ScriptedBackend&>(platform::BackendClient::Of(*world_));
}

void TestWorld::LoadScene(const std::string& name, platform::SceneRegistry::Builder builder) {
  // Registration comes first because the load finds the scene by name.
  world_->scenes().Register(name, std::move(builder));
  world_->LoadSceneNow(name);
}

void TestWorld::StepFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) world_->Frame(frameSeconds);
}

void TestWorld::AdvanceSeconds(float seconds) {
  // Rounds up to whole frames: 0.05 s is 2.5 steps, so 3 frames run. The small subtraction keeps
  // float error from adding a frame when the quotient lands just above a whole number.
  const int frames = static_cast<int>(std::ceil(seconds / platform::Clock::kFixedStep - 1e-4f));
  StepFrames(frames);
}

}  // namespace testworld

namespace testworld {

void TestWorld::PressButton(const std::string& objectName) {
  platform::GameObject* object = scene().Find(objectName);
  // A fatal assertion returns from this helper only; the calling test carries on unless it checks
  // for the failure.
  ASSERT_NE(object, nullptr) << "no object named " << objectName;
  auto* button = object->GetComponent<platform::Button>();
  ASSERT_NE(button, nullptr) << objectName << " has no button";
  ASSERT_TRUE(button->isActiveAndEnabled() && button->interactable())
      << objectName << " cannot be clicked now";
  button->Press();
}

void TestWorld::HoldStick(platform::Vec2 value) {
  platform::Input::Of(*world_).SetInjectedStick(value);
}

void TestWorld::TapAction(platform::InputAction action) {
  platform::Input& input = platform::Input::Of(*world_);
  // The action must stay down while the frame runs, so the release comes after the step and is
  // there for the next frame.
  input.InjectAction(action, true);
  StepFrames(1);
  input.InjectAction(action, false);
}

}  // namespace testworld
