#pragma once
// What both kinds of chest share: the lid's turn, the glow of opening, the hero's
// examine button taken away. Not a component: both chests call it.
#include <functional>

#include "platform/core/Math.hpp"

namespace platform {
class Component;
class ParticleSystem;
class Transform;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

// Shows a find in its get window (that window's PUB_SetItemIndex with the content's number). The
// window only shows it: the chest has already granted it.
using FindWindow = std::function<void(int item)>;

struct ChestLid {
  static constexpr float kOpenSeconds = 1.0f;
  static constexpr float kOpenedSeconds = 0.1f;  // an opened chest found again on loading
  static constexpr float kWindowDelay = 0.8f;    // from the examine to the get window

  // Turns `lid` to `euler` (degrees, local) over `seconds`, owned by `owner`.
  static void Turn(platform::Component& owner, platform::Transform& lid, platform::Vec3 euler, float seconds);
  // The chest's own object untagged (no second examine), the hero's button off, the glow started.
  static void Opened(platform::Component& chest, player::MainPlayerController& hero,
                     platform::ParticleSystem* glow);
};

}  // namespace dungeon
