/*
 * Stores a pose as a list of joint values with at most one entry for each joint and channel. Turn,
 * Shift, With and Mirrored all write through Set, which keeps that rule by overwriting an existing
 * entry.
 */
#include "content/anim/Pose.hpp"

#include <algorithm>

namespace content {
namespace {

std::string MirroredName(const std::string& joint) {
  const auto endsWith = [&](const char* suffix) { return joint.size() >= 2 && joint.ends_with(suffix); };
  if (endsWith(".L")) return joint.substr(0, joint.size() - 2) + ".R";
  if (endsWith(".R")) return joint.substr(0, joint.size() - 2) + ".L";
  return joint;
}

}  // namespace

Pose& Pose::Turn(const std::string& joint, float x, float y, float z) {
  Set(joint, platform::JointChannel::kRotation, platform::Vec3(x, y, z));
  return *this;
}

Pose& Pose::Shift(const std::string& joint, float x, float y, float z) {
  Set(joint, platform::JointChannel::kPosition, platform::Vec3(x, y, z));
  return *this;
}

// Values in `other` win and the rest stay; neither source pose is changed.
Pose Pose::With(const Pose& other) const {
  Pose merged = *this;
  for (const Value& v : other.values_) merged.Set(v.joint, v.channel, v.value);
  return merged;
}

// Left and right joints trade values, while a joint without a side suffix is mirrored in place: a
// hip turn of (0, 60, 0) becomes (0, -60, 0).
Pose Pose::Mirrored() const {
  Pose mirrored;
  for (const Value& v : values_) {
    // A mirror across the YZ plane keeps pitch, flips yaw and roll, and negates sideways shifts.
    const platform::Vec3 value = v.channel == platform::JointChannel::kRotation
                                     ? platform::Vec3(v.value.x, -v.value.y, -v.value.z)
                                     : platform::Vec3(-v.value.x, v.value.y, v.value.z);
    mirrored.Set(MirroredName(v.joint), v.channel, value);
  }
  return mirrored;
}

// An unset joint reads as zero, so the result cannot tell it from one set to zero.
platform::Vec3 Pose::ValueOf(const std::string& joint, platform::JointChannel channel) const {
  const auto it = std::find_if(values_.begin(), values_.end(),
                               [&](const Value& v) { return v.joint == joint && v.channel == channel; });
  return it == values_.end() ? platform::Vec3(0) : it->value;
}

void Pose::Set(const std::string& joint, platform::JointChannel channel, platform::Vec3 value) {
  const auto it = std::find_if(values_.begin(), values_.end(),
                               [&](const Value& v) { return v.joint == joint && v.channel == channel; });
  if (it != values_.end()) {
    it->value = value;
  } else {
    values_.push_back(Value{joint, channel, value});
  }
}

}  // namespace content
