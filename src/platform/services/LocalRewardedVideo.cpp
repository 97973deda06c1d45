/*
 * Runs a showing as a chain of states on the world's frame hook. Load starts a countdown, Tick
 * ends it and marks the unit ready, Show uses up that readiness and starts the trailer, and the
 * trailer's callback leads to Finished.
 */
#include "platform/services/LocalRewardedVideo.hpp"

#include "platform/core/World.hpp"

namespace platform {

LocalRewardedVideo::LocalRewardedVideo(World& world, Desc desc, Trailer trailer)
    : world_(world), desc_(desc), trailer_(std::move(trailer)) {
  hook_ = world_.AddHook(Phase::kAfterUpdate, [this] { Tick(world_.clock().UnscaledDeltaTime()); });
}

LocalRewardedVideo::~LocalRewardedVideo() {
  world_.RemoveHook(hook_);
}

void LocalRewardedVideo::Load(const std::string& unit) {
  unit_ = unit;
  ready_ = false;
  loading_ = desc_.loadSeconds;
}

void LocalRewardedVideo::Tick(float seconds) {
  if (loading_ < 0) return;
  loading_ -= seconds;
  // The frame that drops below zero announces the video; later frames return above, so each
  // countdown reports once.
  if (loading_ >= 0) return;
  ready_ = true;
  if (handlers_.loaded) handlers_.loaded(unit_);
}

void LocalRewardedVideo::Show(const std::string& unit) {
  if (!IsReady(unit) || showing_ || !trailer_) {
    if (handlers_.failedToDisplay) handlers_.failedToDisplay(unit, kNotReady);
    return;
  }
  ready_ = false;  // one showing per load, as with a network
  showing_ = true;
  if (handlers_.displayed) handlers_.displayed(unit_);
  trailer_(desc_.lengthSeconds, [this, alive = std::weak_ptr<const bool>(alive_)](bool toTheEnd) {
    if (!alive.expired()) Finished(toTheEnd);
  });
}

void LocalRewardedVideo::Finished(bool toTheEnd) {
  // A repeated callback finds showing_ already cleared and pays no second reward.
  if (!showing_) return;
  showing_ = false;
  if (toTheEnd && handlers_.rewardEarned) handlers_.rewardEarned(unit_, "trailer", 1);
  if (handlers_.closed) handlers_.closed(unit_);
}

}  // namespace platform
