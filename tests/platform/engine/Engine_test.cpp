/*
 * Checks what InstallEngine puts into a World. Each listed service is looked up twice through its
 * Of function: in a bare world, where the lookup must end the process with a helpful message, and
 * after installation, where it must simply return. The remaining tests cover the default device
 * and back end, and the point at which a custom device is made.
 */
#include "platform/engine/Engine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/anim/AnimationSystem.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/FrameLimiter.hpp"
#include "platform/render/RenderRegistry.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/services/Device.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/services/UnconfiguredBackend.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TestDevice.hpp"

namespace {

using platform::World;

std::unique_ptr<World> BareWorld() {
  auto world = std::make_unique<World>(std::make_unique<platform::SaveStore>(), 1);
  world->log().SetSink(nullptr);
  return world;
}

// The name serves both as part of the expected message and as the test's suffix, so it must match
// the service's wording and contain only letters, digits or underscores.
struct Lookup {
  const char* service;
  std::function<void(World&)> of;
};

class ServiceLookup : public testing::TestWithParam<Lookup> {};

TEST_P(ServiceLookup, StopsNamingTheServiceAndWhatToInstallWhenTheEngineIsMissing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto world = BareWorld();
  // A regular expression: the text between the two parts may vary, but InstallEngine must follow
  // the service name.
  const std::string expected = std::string(GetParam().service) + " is not installed.*InstallEngine";
  EXPECT_DEATH(GetParam().of(*world), expected);
}

TEST_P(ServiceLookup, FindsTheServiceOnceTheEngineIsInstalled) {
  auto world = BareWorld();
  platform::InstallEngine(*world, {});
  // No expectation is needed, since a missing service would end the process here.
  GetParam().of(*world);
}

INSTANTIATE_TEST_SUITE_P(
    EveryService, ServiceLookup,
    testing::Values(Lookup{"Audio", [](World& w) { platform::Audio::Of(w); }},
                    Lookup{"Input", [](World& w) { platform::Input::Of(w); }},
                    Lookup{"PhysicsWorld", [](World& w) { platform::PhysicsWorld::Of(w); }},
                    Lookup{"AnimationSystem", [](World& w) { platform::AnimationSystem::Of(w); }},
                    Lookup{"Tweens", [](World& w) { platform::Tweens::Of(w); }},
                    Lookup{"UiSystem", [](World& w) { platform::UiSystem::Of(w); }},
                    Lookup{"RenderRegistry", [](World& w) { platform::RenderRegistry::Of(w); }},
                    Lookup{"MainLoopQueue", [](World& w) { platform::MainLoopQueue::Of(w); }},
                    Lookup{"Device", [](World& w) { platform::Device::Of(w); }},
                    Lookup{"BackendClient", [](World& w) { platform::BackendClient::Of(w); }}),
    [](const testing::TestParamInfo<Lookup>& param) { return std::string(param.param.service); });

TEST(InstallEngine, TheDefaultDeviceDrivesTheEnginesFramePacing) {
  auto world = BareWorld();
  platform::InstallEngine(*world, {});
  platform::Device::Of(*world).SetTargetFrameRate(30);
  // The rate set through Device has to arrive in the limiter registered with the same world.
  EXPECT_EQ(world->Service<platform::FrameLimiter>()->TargetFrameRate(), 30);
}

TEST(InstallEngine, TheDefaultBackEndIsTheUnconfiguredOne) {
  auto world = BareWorld();
  platform::InstallEngine(*world, {});
  // Casting the address gives null for another type, where casting the reference would throw.
  EXPECT_NE(dynamic_cast<platform::UnconfiguredBackend*>(&platform::BackendClient::Of(*world)), nullptr);
}

TEST(InstallEngine, TheDeviceIsMadeWithTheRestOfTheEngineInPlace) {
  auto world = BareWorld();
  platform::EngineDesc engine;
  bool loopReady = false;
  engine.device = [&](World& w) {
    // Recorded while InstallEngine runs the factory, so it tells which services a device may look
    // up as it is built.
    loopReady = w.Service<platform::MainLoopQueue>() && w.Service<platform::Input>() &&
                w.Service<platform::FrameLimiter>();
    return std::make_unique<testworld::TestDevice>();
  };
  platform::InstallEngine(*world, std::move(engine));
  EXPECT_TRUE(loopReady);
  EXPECT_NE(dynamic_cast<testworld::TestDevice*>(&platform::Device::Of(*world)), nullptr);
}

}  // namespace
