/*
 * Gives a component its surroundings by going from the owning object to the scene and on to the
 * world. GameObject::Attach sets the owner after construction, so a component's constructor cannot
 * use these methods.
 */
#include "platform/core/Component.hpp"

#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"

namespace platform {

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag already holds its new value here, so the scene syncs against the new state.
  owner_->scene().SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_->activeInHierarchy() && !destroyed_;
}

World& Component::world() const {
  return owner_->scene().world();
}
Scene& Component::scene() const {
  return owner_->scene();
}
Clock& Component::time() const {
  return world().clock();
}
Random& Component::random() const {
  return world().random();
}
SaveStore& Component::store() const {
  return world().store();
}
Log& Component::log() const {
  return world().log();
}

void Component::Schedule(InvokeKey key, float seconds, MemberCall call) {
  // Due in game time; a negative delay counts as zero, so -1 at time 12.5 is due at 12.5.
  const double due = time().Time() + (seconds > 0 ? seconds : 0);
  world().scheduler().Schedule(due, Scheduler::Owner{LifeToken(), this}, key, call);
}

void Component::Cancel(const InvokeKey* key) {
  world().scheduler().Cancel(this, key);
}

bool Component::Scheduled(const InvokeKey* key) const {
  return world().scheduler().IsScheduled(this, key);
}

}  // namespace platform
