#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/TweenDesc.hpp"

namespace platform {

class Tweens;

// A handle to a running tween, cheap to copy and keep as a field. Once the tween has completed or
// been killed the handle is inert: queries say inactive and every call does nothing. A
// default-constructed handle is inert too. Setters return the handle, for chaining right after
// Tweens::To; they take effect from the next frame's update.
class Tween {
 public:
  Tween() = default;

  Tween& SetDelay(float seconds);
  Tween& SetDuration(float seconds);
  Tween& SetEase(Ease ease);
  // `count` plays (TweenDesc::kEndless for ever); a yoyo's even plays run back to the start.
  Tween& SetLoops(int count, LoopType type = LoopType::kRestart);
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // Runs once, after the final value has been applied; never for a tween that is killed.
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween where it is; with `complete`, jumps to its final value and runs the callback.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;

 private:
  friend class Tweens;
  Tween(Tweens* tweens, uint32_t slot, uint32_t generation)
      : tweens_(tweens), slot_(slot), generation_(generation) {}
  // The record this handle names while it is live, or null; defined where the record is known.
  auto Live() const;

  Tweens* tweens_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace platform
