/*
 * Assembles a world's engine by adding its services one after another, each able to look up those
 * added before it. An optional window decides whether the drawing services exist at all. The
 * device, back-end and rewarded videos come last, from the caller's makers or from built-in
 * defaults, and the default device is wired to the frame limiter, renderer and input already in
 * place.
 */
#include "platform/engine/Engine.hpp"

#include "platform/anim/AnimationSystem.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/FrameLimiter.hpp"
#include "platform/render/RenderRegistry.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/services/BackendClient.hpp"
#include "platform/services/Device.hpp"
#include "platform/services/MainLoopQueue.hpp"
#include "platform/services/NoRewardedVideo.hpp"
#include "platform/services/RewardedVideoService.hpp"
#include "platform/services/UnconfiguredBackend.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/UiRenderer.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/window/Window.hpp"

namespace platform {

namespace {

void InstallRendering(World& world, Window* window) {
  world.AddService<RenderRegistry>();
  world.AddService<FrameLimiter>();
  // A headless world still gets the registry and the limiter, so code that looks them up works
  // without a window.
  if (!window) return;
  world.AddService<Renderer>(world, *window);
  // The size is asked of the window on each call, so a resize is seen; the window must outlive the
  // world's UI drawing.
  UiRenderer::Install(world, [window] { return window->DrawableSize(); });
}

std::unique_ptr<Device> MakeSystemDevice(World& world, SystemDevice::Desc desc) {
  // Only callbacks the caller left empty are filled in. The limiter is looked up right here, and
  // Installed() aborts when it is missing, so InstallRendering has to run first.
  if (!desc.applyFrameRate)
    desc.applyFrameRate = [&limiter = world.Installed<FrameLimiter>("FrameLimiter")](int fps) {
      limiter.SetTargetFrameRate(fps);
    };
  if (!desc.applyRenderScale)
    desc.applyRenderScale = [&world](float scale) {
      // Looked up at call time and allowed to be null: a headless world has no Renderer, and the
      // scale is then ignored.
      if (auto* renderer = world.Service<Renderer>()) renderer->SetResolutionScale(scale);
    };
  if (!desc.backKeyDown)
    desc.backKeyDown = [&input = Input::Of(world)] { return input.Pressed(InputAction::kBack); };
  return std::make_unique<SystemDevice>(world, std::move(desc));
}

}  // namespace

void InstallEngine(World& world, EngineDesc desc) {
  world.AddService<Audio>(world, Audio::OpenBackend(desc.audioDevice, world.log()));
  world.AddService<Input>(world);
  world.AddService<PhysicsWorld>(world);
  world.AddService<AnimationSystem>(world);
  world.AddService<Tweens>(world);
  world.AddService<UiSystem>(world);
  InstallRendering(world, desc.window);
  MainLoopQueue& queue = world.AddService<MainLoopQueue>(world);
  Device::Install(world, desc.device ? desc.device(world) : MakeSystemDevice(world, std::move(desc.system)));
  BackendClient::Install(world,
                         desc.backend ? desc.backend(world) : std::make_unique<UnconfiguredBackend>(queue));
  RewardedVideoService::Install(
      world, desc.rewardedVideo ? desc.rewardedVideo(world) : std::make_unique<NoRewardedVideo>());
}

}  // namespace platform
