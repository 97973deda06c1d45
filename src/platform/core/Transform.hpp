#pragma once
#include "platform/core/Math.hpp"

namespace platform {

class GameObject;

// Placement of an object: local position, rotation and scale relative to its parent; world values
// are derived and cached until this or an ancestor moves.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerDegrees(degrees)); }

  Vec3 position() const { return Vec3(LocalToWorld()[3]); }
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetPositionAndRotation(Vec3 world, Quat rotation);

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }

  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  // Turns about the object's own axes by Euler angles in degrees.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * EulerDegrees(degrees)); }
  // Faces +Z towards the target.
  void LookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

  // Puts back a local pose read earlier from localPosition() and localRotation(), bit for bit
  // (SetLocalRotation normalizes, which may move the last bit).
  void RestoreLocalPose(Vec3 position, Quat rotation);

  // Called by the hierarchy when this object's parent changes.
  void MarkDirty() const;

 private:
  GameObject* owner_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  mutable Mat4 localToWorld_{1};
  mutable bool dirty_ = true;
};

}  // namespace platform
