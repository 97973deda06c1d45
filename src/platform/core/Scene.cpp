/*
 * Holds a scene's objects and moves their components through wake, enable, start, update and
 * removal. Attaching a component, changing an object's active state and closing a build scope all
 * lead to SyncComponent, which compares a component's flags with its object's state and calls the
 * hooks that are due. Removal has two steps: MarkDestroyed only queues an object, and
 * ProcessRemovals later runs its last hooks and frees it. Hooks may call back into the scene, so
 * flags are set before the hook they guard.
 */
#include "platform/core/Scene.hpp"

#include <algorithm>

#include "platform/core/World.hpp"

namespace platform {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Scene::~Scene() {
  DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  // During the wake pass the depth is already back at 0, so waking_ is what keeps objects spawned
  // by an Awake in the queue.
  if (buildDepth_ > 0 || waking_) {
    object.awaitingWake_ = true;
    built_.push_back(&object);
  }
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return object;
}

GameObject& Scene::Instantiate(const Template& tmpl, GameObject* parent, Vec3 position, Quat rotation) {
  // Declared first so that it closes last: the template has filled the root before anything in it
  // can wake.
  BuildScope scope(*this);
  GameObject& root = CreateObject("", parent);
  root.transform().SetPositionAndRotation(position, rotation);
  tmpl(root);
  return root;
}

GameObject& Scene::Instantiate(const Template& tmpl, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = CreateObject("", parent);
  tmpl(root);
  return root;
}

void Scene::Destroy(GameObject& object, float seconds) {
  if (seconds <= 0) {
    MarkDestroyed(object);
    return;
  }
  // The call belongs to the object's life token, so it is dropped if the object is removed sooner.
  // With the clock at 10 and seconds at 2.5 it falls due at 12.5.
  Ref<GameObject> target(&object);
  world_->scheduler().Schedule(world_->clock().Time() + seconds,
                               Scheduler::Owner{object.LifeToken(), &object}, InvokeKey{}, [this, target] {
                                 if (GameObject* o = target.Get()) MarkDestroyed(*o);
                               });
}

void Scene::MarkDestroyed(GameObject& object) {
  // The flag keeps a second request from queueing the object twice. Children are not flagged until
  // DestroyNow reaches them.
  if (object.beingDestroyed_) return;
  object.beingDestroyed_ = true;
  pendingDestroy_.push_back(&object);
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->name_ == name && !o->beingDestroyed_) return o.get();
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->beingDestroyed_) return o.get();
  return nullptr;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->beingDestroyed_) out.push_back(o.get());
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
  ++scene_.buildDepth_;
}

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ == 0) scene_.EndBuild();
}

void Scene::EndBuild() {
  // An Awake that spawns closes a scope of its own inside this pass: its objects join the end of
  // the list and wake after every object built before them.
  if (waking_) return;
  waking_ = true;
  // Indexed because an Awake can grow built_: with A and B queued, a C spawned by A's Awake is
  // appended, and the order is A, B, C.
  for (size_t i = 0; i < built_.size(); ++i) {
    built_[i]->awaitingWake_ = false;
    SyncObject(*built_[i]);
  }
  built_.clear();
  waking_ = false;
}

void Scene::OnAttached(Component& c) {
  components_.push_back(&c);
  SyncComponent(c);
}

void Scene::OnActiveChanged(GameObject& object) {
  // Flags are settled for the whole subtree before any hook runs, so a hook never sees a
  // half-updated hierarchy.
  PropagateActive(object);
  SyncSubtree(object);
}

void Scene::PropagateActive(GameObject& object) {
  // A root counts as having an active parent. A child under an inactive parent keeps its own
  // activeSelf_, so reactivating the parent brings back the earlier state.
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  object.activeInHierarchy_ = parentActive && object.activeSelf_;
  for (GameObject* child : object.children_) PropagateActive(*child);
}

void Scene::SyncSubtree(GameObject& object) {
  SyncObject(object);
  // Hooks may add or re-parent children: index, and re-check the bound each time.
  for (size_t i = 0; i < object.children_.size(); ++i) SyncSubtree(*object.children_[i]);
}

void Scene::SyncObject(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) SyncComponent(*object.components_[i]);
}

void Scene::SyncComponent(Component& c) {
  if (c.destroyed_ || c.owner_->awaitingWake_) return;
  GameObject& o = *c.owner_;
  if (!c.awoken_ && o.activeInHierarchy_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may itself have disabled the component or deactivated its
  // object. A disabled component on an active object still gets Awake, but no OnEnable.
  const bool shouldBeLive = c.awoken_ && c.enabled_ && o.activeInHierarchy_ && !c.destroyed_;
  if (shouldBeLive && !c.live_) {
    c.live_ = true;
    // startQueued_ prevents a second entry when a component is switched off and on again before
    // its Start.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.push_back(&c);
    }
    c.OnEnable();
  } else if (!shouldBeLive && c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
}

void Scene::RunPendingStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<Component*> batch;
    // A Start may enable further components; they land in the emptied list and are started by the
    // next round of this same call.
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
      // Cleared even when the component is no longer live, so that enabling it later queues its
      // Start again.
      c->startQueued_ = false;
      if (c->live_ && !c->started_) {
        c->started_ = true;
        c->Start();
      }
    }
  }
}

template <class Hook>
void Scene::ForEachRunning(Hook hook) {
  // Components added during the pass wait for the next one (they have not started yet).
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Tested at each component's turn, so one switched off by an earlier hook in this pass is
    // skipped.
    if (c->live_ && c->started_) hook(*c);
  }
}

void Scene::FixedUpdate() {
  ForEachRunning([](Component& c) { c.FixedUpdate(); });
}

void Scene::Update() {
  ForEachRunning([](Component& c) { c.Update(); });
}

void Scene::LateUpdate() {
  ForEachRunning([](Component& c) { c.LateUpdate(); });
}

void Scene::DestroyNow(GameObject& object) {
  object.beingDestroyed_ = true;
  for (auto& c : object.components_) {
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
  }
  // Children go between the two hooks: for parent P and child C the order is P.OnDisable,
  // C.OnDisable, C.OnDestroy, P.OnDestroy.
  for (size_t i = 0; i < object.children_.size(); ++i) DestroyNow(*object.children_[i]);
  for (auto& c : object.components_) {
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    c->Expire();
  }
  // From here on each Ref to the object reads as null, although its memory stays until
  // ProcessRemovals compacts the lists.
  object.Expire();
  removedSinceCompact_ = true;
}

void Scene::Detach(GameObject& object) {
  if (object.parent_ && !object.parent_->IsExpired()) std::erase(object.parent_->children_, &object);
  object.parent_ = nullptr;
}

void Scene::ProcessRemovals() {
  // Final hooks may destroy more objects, so this repeats until none are queued. An object already
  // removed along with its parent is expired and skipped.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    for (GameObject* o : batch)
      if (!o->IsExpired()) {
        DestroyNow(*o);
        Detach(*o);
      }
  }
  if (!removedSinceCompact_) return;
  removedSinceCompact_ = false;
  // The component lists are filtered before objects_ releases anything, because the predicates
  // read the components themselves.
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->IsExpired(); });
}

void Scene::DestroyAll() {
  // Marking the roots is enough, since DestroyNow takes their subtrees along.
  for (auto& o : objects_)
    if (!o->parent_) MarkDestroyed(*o);
  ProcessRemovals();
}

}  // namespace platform
