/*
 * Changes the object tree and its components, updating flags and links first and notifying the
 * scene last, so the scene sees the finished state.
 */
#include "platform/core/GameObject.hpp"

#include <algorithm>
#include <cassert>

#include "platform/core/Scene.hpp"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->OnActiveChanged(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    assert(p != this && "SetParent: an object cannot become its own descendant");
  // Read before the links change, because the world placement depends on the old parent.
  const Vec3 worldPos = transform_.position();
  const Quat worldRot = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  transform_.MarkDirty();
  if (worldPositionStays) {
    transform_.SetPositionAndRotation(worldPos, worldRot);
    // Local scale is world scale over parent scale: 6 under a parent of 2 becomes 3.
    const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1);
    transform_.SetLocalScale(worldScale / parentScale);
  }
  scene_->OnActiveChanged(*this);
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over a direct second child.
GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
    if (GameObject* found = c->FindChild(name)) return found;
  }
  return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before OnAttached, since the component reaches its scene through the owner.
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_->OnAttached(c);
  return c;
}

}  // namespace platform
