#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenDesc.hpp"
#include "platform/tween/ValueTarget.hpp"

namespace platform {

class Transform;
class World;

enum class Axis { kX, kY, kZ };

// The tween engine, a World service updated in Phase::kAfterUpdate (order World::kOrderTweens),
// in game time unless a tween ignores the time scale.
//
// Ownership: every tween belongs to the component that starts it (`owner`) and may also name the
// object it animates (`subject`, the owner when not given). A tween whose owner or subject has
// been removed is dropped before it touches anything. Disabling does not stop tweens by itself,
// because some scripted moves are started while their owner is being disabled: a component whose
// tweens must stop when it is disabled calls KillTweens(*this) in its OnDisable.
//
// Tween records are pooled: starting a tween reuses a free record, and a frame in which no tween
// starts allocates nothing.
class Tweens {
 public:
  // The world's tweens, installed with the engine (platform::InstallEngine).
  static Tweens& Of(World& world);

  explicit Tweens(World& world);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Tweens any value reached through a getter and a setter from its value at the start (read
  // after the delay) to `target` over `duration` seconds.
  template <TweenValue T>
  Tween To(Component& owner, const Tracked& subject, std::type_identity_t<std::function<T()>> get,
           std::type_identity_t<std::function<void(T)>> set, T target, float duration);
  template <TweenValue T>
  Tween To(Component& owner, std::type_identity_t<std::function<T()>> get,
           std::type_identity_t<std::function<void(T)>> set, T target, float duration) {
    return To<T>(owner, owner, std::move(get), std::move(set), target, duration);
  }

  // Transform conveniences; the transform's object is the subject.
  Tween Move(Component& owner, Transform& transform, Vec3 worldTarget, float duration);
  Tween MoveAxis(Component& owner, Transform& transform, Axis axis, float worldTarget, float duration);
  Tween LocalMove(Component& owner, Transform& transform, Vec3 localTarget, float duration);
  Tween LocalMoveAxis(Component& owner, Transform& transform, Axis axis, float localTarget, float duration);
  Tween Scale(Component& owner, Transform& transform, Vec3 target, float duration);
  Tween Scale(Component& owner, Transform& transform, float uniformTarget, float duration);
  // Turns along the shortest way to the rotation given by Euler angles in degrees.
  Tween LocalRotate(Component& owner, Transform& transform, Vec3 eulerDegreesTarget, float duration);

  // Kills every tween the component owns; with `complete`, each jumps to its end first.
  void KillTweens(const Component& owner, bool complete = false);
  int ActiveCount() const { return active_; }

  // Advances every tween by the frame's time. The frame hook calls this.
  void Update(float gameSeconds, float realSeconds);

 private:
  friend class Tween;
  struct Record {
    uint32_t generation = 0;
    bool live = false;
    bool paused = false;
    bool started = false;  // the delay is over and the start value has been read
    long bornFrame = 0;    // a tween advances from the first frame that begins after it was made
    TweenDesc desc;
    double elapsed = 0;  // seconds since the record was made, delay included
    Ref<const Component> owner;
    std::weak_ptr<const void> subject;
    std::unique_ptr<TweenTarget> target;
    std::function<void()> onComplete;
  };

  Tween Start(const Component& owner, const Tracked& subject, std::unique_ptr<TweenTarget> target,
              float duration);
  Record* Find(uint32_t slot, uint32_t generation);
  static bool IsAlive(const Record& record);
  void Advance(uint32_t slot, float seconds);
  void Kill(uint32_t slot, bool complete);
  void Finish(uint32_t slot, bool runCallback);

  World& world_;
  int hookId_ = 0;
  std::vector<Record> records_;
  std::vector<uint32_t> free_;
  int active_ = 0;
};

template <TweenValue T>
Tween Tweens::To(Component& owner, const Tracked& subject, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T target, float duration) {
  return Start(owner, subject, std::make_unique<ValueTarget<T>>(std::move(get), std::move(set), target),
               duration);
}

}  // namespace platform
