#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.hpp"

namespace content {

// A key pose of a rig: turns (Euler degrees) and shifts (metres) of joints away from their rest
// pose; a joint or channel a pose does not name is at rest.
class Pose {
 public:
  struct Value {
    std::string joint;
    platform::JointChannel channel;
    platform::Vec3 value;
  };

  Pose& Turn(const std::string& joint, float x, float y = 0, float z = 0);
  Pose& Shift(const std::string& joint, float x, float y, float z);

  // This pose with `other` laid over it: other's values win where both name a joint's channel.
  Pose With(const Pose& other) const;
  // The pose seen in a mirror across the body's middle: ".L" and ".R" joints swap sides.
  Pose Mirrored() const;

  // Zero when the pose does not name the joint's channel.
  platform::Vec3 ValueOf(const std::string& joint, platform::JointChannel channel) const;
  const std::vector<Value>& values() const { return values_; }

 private:
  void Set(const std::string& joint, platform::JointChannel channel, platform::Vec3 value);

  std::vector<Value> values_;
};

}  // namespace content
