/*
 * Builds a clip from tracks and events and samples its tracks. The content rules are checked by
 * asserts alone, so a build without them stores bad data unnoticed.
 */
#include "platform/anim/AnimationClip.hpp"

#include <algorithm>
#include <cassert>

namespace platform {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  assert(length_ > 0 && "a clip needs a positive length in seconds");
}

// Equal key times pass the sorting check, since it only rejects a key earlier than the one before
// it.
AnimationClip& AnimationClip::AddTrack(JointTrack track) {
  assert(!track.keys.empty() && "a track needs at least one key");
  assert(std::is_sorted(track.keys.begin(), track.keys.end(),
                        [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; }) &&
         "keys must be sorted by time");
  assert(track.keys.front().time >= 0 && track.keys.back().time <= length_ &&
         "keys must lie within the clip");
  assert(std::none_of(
             tracks_.begin(), tracks_.end(),
             [&](const JointTrack& t) { return t.joint == track.joint && t.channel == track.channel; }) &&
         "one track per joint and channel");
  tracks_.push_back(std::move(track));
  return *this;
}

// Animators bind events by their index at Awake, so add events before that; a later insertion
// would shift the indices they hold.
AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
  assert(time >= 0 && time <= length_ && "an event must lie within the clip");
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, AnimationEvent{time, std::move(name)});
  return *this;
}

// Hands over the clip's loop flag and length, which the keys themselves do not carry.
Vec3 AnimationClip::Sample(const JointTrack& track, float seconds) const {
  return SampleKeys(track.keys, seconds, loop_, length_);
}

}  // namespace platform
