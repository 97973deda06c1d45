#pragma once
#include <cstddef>
#include <vector>

namespace platform {

class Animator;
class World;

// The world's service that advances every live Animator once per frame, after the updates and
// the tweens (Phase::kAfterUpdate, World::kOrderAnimation), by the frame's game time.
class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  // The world's system, installed with the engine (platform::InstallEngine).
  static AnimationSystem& Of(World& world);

  void Add(Animator& animator);
  // Safe while the system advances (an event may disable an animator).
  void Remove(Animator& animator);
  void Advance(float seconds);
  size_t size() const { return animators_.size(); }

 private:
  World& world_;
  int hook_ = 0;
  std::vector<Animator*> animators_;
  bool advancing_ = false;
  bool removedWhileAdvancing_ = false;
};

}  // namespace platform
