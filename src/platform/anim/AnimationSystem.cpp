/*
 * Advances a world's animators from a hook that lives as long as the system does. Animation events
 * run game code that may add or remove animators in mid-pass, so the list is changed with care
 * while advancing_ is set.
 */
#include "platform/anim/AnimationSystem.hpp"

#include <algorithm>

#include "platform/anim/Animator.hpp"
#include "platform/core/World.hpp"

namespace platform {

AnimationSystem::AnimationSystem(World& world)
    : world_(world),
      hook_(world.AddHook(
          Phase::kAfterUpdate, [this] { Advance(world_.clock().DeltaTime()); }, World::kOrderAnimation)) {}

AnimationSystem::~AnimationSystem() {
  world_.RemoveHook(hook_);
}

AnimationSystem& AnimationSystem::Of(World& world) {
  return world.Installed<AnimationSystem>("AnimationSystem");
}

void AnimationSystem::Add(Animator& animator) {
  animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  const auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  // Erasing now would move the next animator into a slot already passed, and it would miss this
  // frame.
  if (advancing_) {
    *it = nullptr;
    removedWhileAdvancing_ = true;
  } else {
    animators_.erase(it);
  }
}

// An animator added during the pass is reached in the same pass, because the size is read again
// each time.
void AnimationSystem::Advance(float seconds) {
  advancing_ = true;
  // Indexed: an event may enable another animator, which appends.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* animator = animators_[i]) animator->Advance(seconds);
  advancing_ = false;
  if (removedWhileAdvancing_) std::erase(animators_, nullptr);
  removedWhileAdvancing_ = false;
}

}  // namespace platform
