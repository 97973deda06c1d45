/*
 * Collects timed key poses and events through chained calls, then turns them into joint tracks.
 * Build leaves the collected data untouched, so it can run again and makes a separate clip each
 * time.
 */
#include "content/anim/PoseClip.hpp"

#include <algorithm>
#include <cassert>

namespace content {

PoseClip& PoseClip::Key(float time, Pose pose) {
  // Strictly ascending: a second key at the same time fails here too.
  assert((keys_.empty() || keys_.back().first < time) && "key poses come in ascending time");
  keys_.emplace_back(time, std::move(pose));
  return *this;
}

PoseClip& PoseClip::Event(float time, std::string name) {
  events_.push_back(platform::AnimationEvent{time, std::move(name)});
  return *this;
}

std::shared_ptr<const platform::AnimationClip> PoseClip::Build() const {
  auto clip = std::make_shared<platform::AnimationClip>(name_, length_, loop_);
  std::vector<platform::JointTrack> tracks;
  // This pass looks through every key before any track is filled, so a joint named only in the
  // last key still gets a key at the first.
  for (const auto& [time, pose] : keys_) {
    for (const Pose::Value& v : pose.values()) {
      const bool known = std::any_of(tracks.begin(), tracks.end(), [&](const platform::JointTrack& t) {
        return t.joint == v.joint && t.channel == v.channel;
      });
      if (!known) tracks.push_back(platform::JointTrack{v.joint, v.channel, {}});
    }
  }
  for (platform::JointTrack& track : tracks) {
    for (const auto& [time, pose] : keys_)
      track.keys.push_back(platform::Keyframe{time, pose.ValueOf(track.joint, track.channel)});
    clip->AddTrack(std::move(track));
  }
  for (const platform::AnimationEvent& event : events_) clip->AddEvent(event.time, event.name);
  return clip;
}

}  // namespace content
