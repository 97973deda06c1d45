#pragma once
#include <functional>
#include <memory>

#include "platform/services/SystemDevice.hpp"

namespace platform {

class BackendClient;
class RewardedVideoService;
class Window;
class World;

// What a world's engine is made of. The defaults make a headless, silent, offline engine on the
// desktop system's device.
struct EngineDesc {
  using DeviceMaker = std::function<std::unique_ptr<Device>(World&)>;
  using BackendMaker = std::function<std::unique_ptr<BackendClient>(World&)>;
  using RewardedVideoMaker = std::function<std::unique_ptr<RewardedVideoService>(World&)>;

  // The window the renderer and the UI draw into; null for a headless world, which draws nothing.
  Window* window = nullptr;
  // Opens the sound device; without it, or when none opens, sound plays into the silent backend.
  bool audioDevice = false;
  // Made once the rest is installed, so it may use the loop's services. Empty: the system's device
  // with `system` as its settings; the callbacks left empty there drive this engine's frame pacing,
  // render scale and back key.
  DeviceMaker device;
  SystemDevice::Desc system;
  // Empty: the unconfigured back-end, whose every request fails, so the game plays offline.
  BackendMaker backend;
  // Empty: no rewarded video is ever ready.
  RewardedVideoMaker rewardedVideo;
};

// Installs the engine's services in their one fixed order: audio, input, physics, animation,
// tweens, UI, rendering (registry, frame pacing, then the renderers when there is a window), the
// main-loop queue, the device, the back-end and the rewarded videos. The world destroys them in reverse
// order. Call it once, before the first scene is built; every service's Of() needs it.
void InstallEngine(World& world, EngineDesc desc);

}  // namespace platform
