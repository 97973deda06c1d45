#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Keyframes.hpp"

namespace platform {

enum class JointChannel { kRotation, kPosition };

// Keys of one channel of one joint; the joint is a descendant of the animated object, by name.
// Keys are offsets from the joint's rest pose, so one clip fits rigs of other sizes: rotation keys
// are Euler degrees (EulerDegrees convention) turned after the rest rotation, position keys are
// added to the rest position.
struct JointTrack {
  std::string joint;
  JointChannel channel = JointChannel::kRotation;
  std::vector<Keyframe> keys;
};

// A named call at a clip time in seconds, dispatched to the receivers of the animated object.
struct AnimationEvent {
  float time = 0;
  std::string name;
};

// Keyframed joint motion with events. Built once by content, shared by every animator using it.
class AnimationClip {
 public:
  // Seconds; must be positive.
  AnimationClip(std::string name, float length, bool loop);

  // Keys are sorted by time and lie within the clip; a joint has at most one track per channel.
  AnimationClip& AddTrack(JointTrack track);
  // Events stay sorted by time; equal times keep the order they were added in.
  AnimationClip& AddEvent(float time, std::string name);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<JointTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  Vec3 Sample(const JointTrack& track, float seconds) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<JointTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace platform
