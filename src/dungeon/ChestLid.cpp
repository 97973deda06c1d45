/*
 * Holds the lid tween and the closing-off steps that follow an opening. Neither function reads the
 * save, so the caller must first decide whether the chest may open. A null glow is skipped.
 */
#include "dungeon/ChestLid.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/tween/Tweens.hpp"
#include "player/MainPlayerController.hpp"

namespace dungeon {

void ChestLid::Turn(platform::Component& owner, platform::Transform& lid, platform::Vec3 euler,
                    float seconds) {
  platform::Tweens::Of(owner.world()).LocalRotate(owner, lid, euler, seconds);
}

void ChestLid::Opened(platform::Component& chest, player::MainPlayerController& hero,
                      platform::ParticleSystem* glow) {
  chest.gameObject().SetTag("Untagged");
  hero.PUB_SerchOff();
  if (glow) glow->Play();
}

}  // namespace dungeon
