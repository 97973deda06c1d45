/*
 * Keeps a slot for each registered collider, files it in a grid by its bounds, and uses that for
 * trigger contacts as well as for the ray, sphere and solid queries. A fixed step re-reads every
 * live volume, gathers the overlapping pairs as sorted keys, merges them with the previous step's
 * list into enter, stay and exit events, and only then calls the components. Slots are reused, so
 * pairs name volumes by slot and generation, not by pointer. Queries search the bounds of the last
 * refresh, widened by a margin, but read the collider's current shape.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cassert>

#include "platform/core/World.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Overlap.hpp"
#include "platform/physics/Ray.hpp"

namespace platform {
namespace {

// A volume spanning more cells than this skips the grid and is tested against every query.
constexpr long kMaxCellsPerVolume = 64;
// A query spanning more cells than this scans every volume instead.
constexpr long kMaxCellsPerQuery = 512;
// Queries run between steps, before the grid is refreshed; volumes moved since are found within this margin.
constexpr float kStaleMargin = 1.0f;

int IndexOf(uint64_t key) {
  return static_cast<int>(key >> 32);
}

}  // namespace

// RecordStep runs after Step, so whatever the trigger callbacks move has moved before the step is
// recorded.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      hook_(world.AddHook(Phase::kFixedStep,
                          [this] {
                            Step();
                            interpolation_.RecordStep();
                          })),
      drawnPosesHook_(world.AddHook(
          Phase::kAfterUpdate, [this] { interpolation_.ApplyDrawnPoses(world_.clock()); },
          World::kOrderDrawnPoses)),
      stepPosesHook_(world.AddHook(
          Phase::kRender, [this] { interpolation_.RestoreStepPoses(); }, World::kOrderStepPoses)) {}

// The hooks capture this object's address, so they must be removed before it goes; the world has
// to outlive it.
PhysicsWorld::~PhysicsWorld() {
  world_.RemoveHook(hook_);
  world_.RemoveHook(drawnPosesHook_);
  world_.RemoveHook(stepPosesHook_);
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  return world.Installed<PhysicsWorld>("PhysicsWorld");
}

// The slot needs its collider before Refresh, which reads the shape through it at once. A reused
// slot was emptied by Unplace, so Refresh files it like a new one.
void PhysicsWorld::Register(Collider& collider) {
  assert(collider.proxy_ < 0 && "a collider registered twice");
  int index;
  if (freeSlots_.empty()) {
    index = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  proxies_[static_cast<size_t>(index)].collider = &collider;
  collider.proxy_ = index;
  ++liveCount_;
  Refresh(index);
}

// Unplace comes first, while the slot still records its cells. Raising the generation makes keys
// already held in the contact lists fail in Live, so no exit call follows and a later occupant of
// the slot begins with an enter.
void PhysicsWorld::Unregister(Collider& collider) {
  const int index = collider.proxy_;
  assert(index >= 0 && "a collider unregistered twice");
  Unplace(index);
  Proxy& proxy = proxies_[static_cast<size_t>(index)];
  proxy.collider = nullptr;
  ++proxy.generation;
  collider.proxy_ = -1;
  freeSlots_.push_back(index);
  --liveCount_;
}

void PhysicsWorld::Refresh(int index) {
  Proxy& proxy = proxies_[static_cast<size_t>(index)];
  proxy.shape = proxy.collider->WorldShape();
  proxy.bounds = BoundsOf(proxy.shape);
  proxy.trigger = proxy.collider->IsTriggerVolume();
  const detail::CellRange cells = grid_.RangeOf(proxy.bounds);
  // Eight by eight cells still go in the grid; nine by eight, 72 cells, go to the oversized list.
  const bool oversized = cells.Count() > kMaxCellsPerVolume;
  // An oversized volume keeps an empty cell range, so the flag is needed to tell it from an
  // unplaced slot.
  const bool placed = proxy.oversized || proxy.cells.Count() > 0;
  // Shape and bounds are already up to date here; a volume that stays in the same cells needs no
  // grid work.
  if (placed && oversized == proxy.oversized && (oversized || cells == proxy.cells)) return;
  if (placed) Unplace(index);
  Place(index, cells, oversized);
}

void PhysicsWorld::Place(int index, const detail::CellRange& cells, bool oversized) {
  Proxy& proxy = proxies_[static_cast<size_t>(index)];
  proxy.oversized = oversized;
  if (oversized) {
    oversized_.push_back(index);
    proxy.cells = {};
  } else {
    grid_.Insert(index, cells);
    proxy.cells = cells;
  }
}

// Removes by the recorded cells, since Refresh has by then replaced the bounds they came from.
// Both fields are reset so that the slot reads as unplaced.
void PhysicsWorld::Unplace(int index) {
  Proxy& proxy = proxies_[static_cast<size_t>(index)];
  if (proxy.oversized)
    std::erase(oversized_, index);
  else
    grid_.Remove(index, proxy.cells);
  proxy.oversized = false;
  proxy.cells = {};
}

// Dispatch comes last because callbacks may register volumes and so reallocate proxies_, to which
// the gathering pass holds references.
void PhysicsWorld::Step() {
  for (size_t i = 0; i < proxies_.size(); ++i)
    if (proxies_[i].collider) Refresh(static_cast<int>(i));
  GatherPairs();
  DiffContacts();
  Dispatch();
}

// A volume can come back from several cells; the stamp lets it through once per query, with no
// marks to clear in between. A visitor must not start another query: that would advance stamp_ and
// let this one repeat volumes.
template <class Visit>
void PhysicsWorld::ForEachCandidate(const Aabb& bounds, Visit&& visit) {
  ++stamp_;
  const auto once = [&](int index) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    if (proxy.stamp == stamp_ || !proxy.collider || !proxy.bounds.Overlaps(bounds)) return;
    proxy.stamp = stamp_;
    visit(index);
  };
  const detail::CellRange cells = grid_.RangeOf(bounds);
  // With the grid's default 4-unit cells, bounds from -1 to 101 on x and z cover cells -1 to 25:
  // 27 by 27 is 729, so all slots are scanned, oversized ones included.
  if (cells.Count() > kMaxCellsPerQuery) {
    for (size_t i = 0; i < proxies_.size(); ++i) once(static_cast<int>(i));
    return;
  }
  grid_.ForEach(cells, once);
  for (size_t i = 0; i < oversized_.size(); ++i) once(oversized_[i]);
}

void PhysicsWorld::GatherPairs() {
  current_.clear();
  for (size_t i = 0; i < proxies_.size(); ++i) {
    const Proxy& proxy = proxies_[i];
    if (!proxy.collider || !proxy.trigger) continue;
    const int trigger = static_cast<int>(i);
    ForEachCandidate(proxy.bounds, [&](int other) { Consider(trigger, other); });
  }
  // DiffContacts relies on this order to compare the two lists in one pass.
  std::sort(current_.begin(), current_.end());
}

// Each trigger queries its neighbours, so a pair of triggers is met twice: keep it from the lower slot.
void PhysicsWorld::Consider(int trigger, int other) {
  const Proxy& a = proxies_[static_cast<size_t>(trigger)];
  const Proxy& b = proxies_[static_cast<size_t>(other)];
  // Triggers in slots 2 and 5 are kept when 2 queries and dropped when 5 does. A solid in slot 2
  // never queries, so trigger 5 keeps that pair.
  if (other == trigger || (b.trigger && other < trigger)) return;
  if (&a.collider->gameObject() == &b.collider->gameObject()) return;
  if (!Overlaps(a.shape, b.shape)) return;
  // Lower slot first gives a pair the same identity on each step, whichever side found it.
  const Key first = KeyOf(std::min(trigger, other));
  const Key second = KeyOf(std::max(trigger, other));
  current_.push_back(Pair{first, second});
}

// Merges two sorted lists: with P < Q < R, previous {P, Q} and current {Q, R} give exit P, stay Q,
// enter R.
void PhysicsWorld::DiffContacts() {
  events_.clear();
  auto was = previous_.begin();
  auto now = current_.begin();
  while (was != previous_.end() || now != current_.end()) {
    if (now == current_.end() || (was != previous_.end() && *was < *now)) {
      if (Live(was->a) && Live(was->b)) events_.push_back(Event{Contact::kExit, *was});
      ++was;
    } else if (was == previous_.end() || *now < *was) {
      events_.push_back(Event{Contact::kEnter, *now++});
    } else {
      events_.push_back(Event{Contact::kStay, *now++});
      ++was;
    }
  }
  // The current list is already sorted for the next merge; the old one is cleared by GatherPairs,
  // which reuses its storage.
  previous_.swap(current_);
}

void PhysicsWorld::Dispatch() {
  for (const Event& event : events_) {
    Notify(event.kind, event.pair.a, event.pair.b);
    Notify(event.kind, event.pair.b, event.pair.a);
  }
}

// Callbacks may switch either volume off: both are checked again before every call.
void PhysicsWorld::Notify(Contact kind, Key self, Key other) {
  Collider* own = Live(self);
  if (!own) return;
  GameObject& object = own->gameObject();
  // The size and both colliders are looked up again on each pass, because a callback may change
  // the component list or free a slot.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Collider* otherCollider = Live(other);
    if (!Live(self) || !otherCollider) return;
    Component& component = *object.components()[i];
    switch (kind) {
      case Contact::kEnter:
        component.OnTriggerEnter(*otherCollider);
        break;
      case Contact::kStay:
        component.OnTriggerStay(*otherCollider);
        break;
      case Contact::kExit:
        component.OnTriggerExit(*otherCollider);
        break;
    }
  }
}

// Slot 3 at generation 2 gives 3 * 2^32 + 2, so sorting by key sorts by slot first.
PhysicsWorld::Key PhysicsWorld::KeyOf(int index) const {
  return static_cast<Key>(index) << 32 | proxies_[static_cast<size_t>(index)].generation;
}

Collider* PhysicsWorld::Live(Key key) const {
  const Proxy& proxy = proxies_[static_cast<size_t>(IndexOf(key))];
  return KeyOf(IndexOf(key)) == key ? proxy.collider : nullptr;
}

// The direction may have any length but zero, as it is normalized here. Without a hit, `hit` is
// left untouched.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
  const Ray ray{origin, glm::normalize(direction)};
  const Vec3 end = origin + ray.direction * maxDistance;
  bool found = false;
  float nearest = maxDistance;
  ForEachCandidate(Aabb{glm::min(origin, end), glm::max(origin, end)}.Expanded(kStaleMargin), [&](int index) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    if (proxy.collider->IsTriggerVolume()) return;
    // Passing the nearest distance so far as the limit makes CastRay drop anything farther, so
    // candidates can come in any order.
    const auto rayHit = CastRay(ray, proxy.collider->WorldShape(), nearest);
    if (!rayHit) return;
    found = true;
    nearest = rayHit->distance;
    hit = RaycastHit{origin + ray.direction * rayHit->distance, rayHit->normal, rayHit->distance,
                     proxy.collider};
  });
  return found;
}

int PhysicsWorld::OverlapSphere(Vec3 position, float radius, std::vector<Collider*>& out) {
  const Shape probe = Sphere{position, radius};
  const size_t before = out.size();
  ForEachCandidate(BoundsOf(probe).Expanded(kStaleMargin), [&](int index) {
    Collider* collider = proxies_[static_cast<size_t>(index)].collider;
    if (Overlaps(probe, collider->WorldShape())) out.push_back(collider);
  });
  return static_cast<int>(out.size() - before);
}

// Only bounds are tested, so shapes lying somewhat outside may be included. They are copies and do
// not follow their colliders afterwards.
void PhysicsWorld::CollectSolids(const Aabb& bounds, const GameObject& mover, std::vector<Shape>& out) {
  ForEachCandidate(bounds.Expanded(kStaleMargin), [&](int index) {
    const Collider& collider = *proxies_[static_cast<size_t>(index)].collider;
    if (&collider.gameObject() != &mover && !collider.IsTriggerVolume()) out.push_back(collider.WorldShape());
  });
}

}  // namespace platform
