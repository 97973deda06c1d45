/*
 * Stores a local pose and derives world values through the parent chain. Setters mark the
 * transform and its descendants dirty, and LocalToWorld rebuilds the cached matrix on the next
 * read. World setters convert to local space first, so they depend on the parent's current pose.
 */
#include "platform/core/Transform.hpp"

#include "platform/core/GameObject.hpp"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::MarkDirty() const {
  // A dirty transform's descendants are always dirty too, so the walk can stop early.
  if (dirty_) return;
  dirty_ = true;
  for (GameObject* child : owner_->children()) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::RestoreLocalPose(Vec3 position, Quat rotation) {
  localPosition_ = position;
  // Stored exactly as given, without the normalizing that SetLocalRotation does.
  localRotation_ = rotation;
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (1, 0, 0), the local point (1, 0, 0) maps to (3, 0, 0).
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    const Transform* p = parent();
    // The parent is brought up to date first, so a clean transform has clean ancestors, which is
    // what lets MarkDirty stop early.
    localToWorld_ = p ? p->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
  const Transform* p = parent();
  // Undoes the parent's rotation, so that rotation() multiplies back to the requested one.
  SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(Vec3 world, Quat rot) {
  SetPosition(world);
  SetRotation(rot);
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // A target closer than about 0.000001 units gives no usable direction, so the rotation stays as
  // it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  if (std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f) worldUp = Vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(dir, worldUp));
}

}  // namespace platform
