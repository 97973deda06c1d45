#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/BodyInterpolation.hpp"
#include "platform/physics/Shape.hpp"
#include "platform/physics/detail/SpatialHash.hpp"

namespace platform {

class Collider;
class GameObject;
class World;

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
  Collider* collider = nullptr;
};

// The world's volumes. After each fixed step's FixedUpdate it finds the overlapping pairs of
// volumes of different objects of which at least one is a trigger, and calls OnTriggerEnter on
// the first step of an overlap, OnTriggerStay on every later one and OnTriggerExit when it ends, on
// every component of both objects. Contacts are gathered first and dispatched afterwards; a volume
// that is disabled or deactivated forgets its contacts without exit calls and is skipped for the
// rest of the dispatch.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world's physics, installed with the engine (platform::InstallEngine).
  static PhysicsWorld& Of(World& world);

  void Step();

  // The nearest solid volume along the ray within maxDistance (units); triggers are ignored.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit);
  // Appends every volume, triggers included, that overlaps the sphere; returns how many it added.
  int OverlapSphere(Vec3 position, float radius, std::vector<Collider*>& out);
  // Appends the shapes of the solid volumes of objects other than `mover` that may touch `bounds`.
  void CollectSolids(const Aabb& bounds, const GameObject& mover, std::vector<Shape>& out);

  int VolumeCount() const { return liveCount_; }
  // Moving bodies drawn between their last two steps (character movers add themselves).
  BodyInterpolation& interpolation() { return interpolation_; }

 private:
  friend class Collider;
  using Key = uint64_t;  // slot index and generation: a key never names a later occupant of the slot
  struct Proxy {
    Collider* collider = nullptr;  // null while the slot is free
    uint32_t generation = 0;
    uint32_t stamp = 0;
    bool trigger = false;
    bool oversized = false;
    Shape shape;
    Aabb bounds;
    detail::CellRange cells;
  };
  struct Pair {
    Key a;
    Key b;
    auto operator<=>(const Pair&) const = default;
  };
  enum class Contact { kEnter, kStay, kExit };
  struct Event {
    Contact kind;
    Pair pair;
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Refresh(int index);
  void Place(int index, const detail::CellRange& cells, bool oversized);
  void Unplace(int index);
  void GatherPairs();
  void Consider(int trigger, int other);
  template <class Visit>
  void ForEachCandidate(const Aabb& bounds, Visit&& visit);
  void DiffContacts();
  void Dispatch();
  void Notify(Contact kind, Key self, Key other);
  Key KeyOf(int index) const;
  Collider* Live(Key key) const;

  World& world_;
  int hook_;
  int drawnPosesHook_;
  int stepPosesHook_;
  BodyInterpolation interpolation_;
  detail::SpatialHash grid_;
  std::vector<Proxy> proxies_;
  std::vector<int> freeSlots_;
  std::vector<int> oversized_;  // volumes too large for the grid, tested against every query
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Event> events_;
  uint32_t stamp_ = 0;
  int liveCount_ = 0;
};

}  // namespace platform
