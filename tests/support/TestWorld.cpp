#include "support/TestWorld.hpp"

#include <cmath>

namespace testworld {

TestWorld::TestWorld(uint64_t seed)
    : world_(std::make_unique<platform::World>(std::make_unique<platform::SaveStore>(), seed)) {
  // Tests read the log through Recent(); keep the terminal quiet.
  world_->log().SetSink(nullptr);
  world_->log().SetEnabled(true);
}

void TestWorld::LoadScene(const std::string& name, platform::SceneRegistry::Builder builder) {
  world_->scenes().Register(name, std::move(builder));
  world_->LoadSceneNow(name);
}

void TestWorld::StepFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) world_->Frame(frameSeconds);
}

void TestWorld::AdvanceSeconds(float seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / platform::Clock::kFixedStep - 1e-4f));
  StepFrames(frames);
}

}  // namespace testworld
