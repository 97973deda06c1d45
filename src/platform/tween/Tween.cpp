/*
 * Implements the tween handle as a slot and generation looked up in Tweens on each call, so no
 * record pointer is kept between calls.
 */
#include "platform/tween/Tween.hpp"

#include <cassert>

#include "platform/tween/Tweens.hpp"

namespace platform {

// A reused slot carries a newer generation, so an old handle finds null instead of someone else's
// tween. The return type is deduced, so this definition must stay above its callers.
auto Tween::Live() const {
  return tweens_ ? tweens_->Find(slot_, generation_) : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* r = Live()) r->desc.delay = seconds;
  return *this;
}

Tween& Tween::SetDuration(float seconds) {
  if (auto* r = Live()) r->desc.duration = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = Live()) r->desc.ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  assert((count > 0 || count == TweenDesc::kEndless) && "loops: a positive count or TweenDesc::kEndless");
  if (auto* r = Live()) {
    r->desc.loops = count;
    r->desc.loopType = type;
  }
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (auto* r = Live()) r->desc.ignoreTimeScale = ignore;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* r = Live()) r->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  // Tweens::Kill takes a bare slot and checks no generation, so the handle must be verified first.
  if (Live()) tweens_->Kill(slot_, complete);
}

void Tween::Pause() {
  if (auto* r = Live()) r->paused = true;
}

void Tween::Play() {
  if (auto* r = Live()) r->paused = false;
}

bool Tween::IsActive() const {
  return Live() != nullptr;
}

bool Tween::IsPlaying() const {
  const auto* r = Live();
  return r && !r->paused;
}

}  // namespace platform
