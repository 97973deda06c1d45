#pragma once
#include "content/areas/MastiffCastleLayout.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/FireWallAttack.hpp"
#include "platform/core/GameObject.hpp"
#include "support/TestWorld.hpp"

// Walks the hero about Mastiff Castle with the stick, as a player would, in the castle's own space.
namespace castletest {

// Where the hero stands, in the castle's space.
inline platform::Vec3 Local(const platform::Transform& hero) {
  return hero.position() - content::MastiffCastleLayout::kOrigin;
}

// Holds the stick straight toward `to` (the castle's x, z) until the hero is there; false if he
// is stopped on the way.
inline bool WalkTo(testworld::TestWorld& tw, const platform::Transform& hero, platform::Vec2 to,
                   int maxFrames = 1500) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    const platform::Vec2 at(Local(hero).x, Local(hero).z);
    if (glm::distance(at, to) < 0.35f) {
      tw.ReleaseStick();
      return true;
    }
    tw.HoldStick(glm::normalize(to - at));
    tw.StepFrames(1);
  }
  tw.ReleaseStick();
  return false;
}

// Only the stone and the mechanisms: no monster, and unless kept no fire wall, in the way of a walk.
inline void EmptyTheCastle(platform::GameObject& area, bool keepTheFire = false) {
  for (platform::GameObject* child : area.children())
    if (child->GetComponent<enemies::EnemyManager>() ||
        (!keepTheFire && child->GetComponent<enemies::FireWallAttack>()))
      child->SetActive(false);
}

}  // namespace castletest
