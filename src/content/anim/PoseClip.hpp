#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/anim/Pose.hpp"
#include "platform/anim/AnimationClip.hpp"

namespace content {

// Authors a clip as a row of key poses and named events; every joint any key names gets a track
// with a key at every key time (at rest where that key does not name it), so poses read whole.
class PoseClip {
 public:
  // Seconds.
  PoseClip(std::string name, float length, bool loop)
      : name_(std::move(name)), length_(length), loop_(loop) {}

  // Keys come in ascending time, within the clip.
  PoseClip& Key(float time, Pose pose);
  PoseClip& Event(float time, std::string name);

  std::shared_ptr<const platform::AnimationClip> Build() const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<std::pair<float, Pose>> keys_;
  std::vector<platform::AnimationEvent> events_;
};

}  // namespace content
