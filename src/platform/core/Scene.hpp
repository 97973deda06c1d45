#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.hpp"

namespace platform {

class World;

// Builds an object from a template: the root is created by Instantiate, the template fills it in.
using Template = std::function<void(GameObject& root)>;

// Owns every object of one loaded scene and drives their components.
//
// Activation rules: a component wakes (Awake) the first time its object is active in the
// hierarchy; it is live (OnEnable .. OnDisable) while it is enabled and its object is active in
// the hierarchy; it starts (Start) once, before its first update. Objects created inside a
// BuildScope wake only when the outermost scope closes, so builders can set every field first;
// they wake in the order they were created. Objects created while that wake pass runs (an Awake
// that spawns) wake after it, in the same pass, never inside the Awake that made them.
class Scene {
 public:
  Scene(World& world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& tmpl, GameObject* parent, Vec3 position, Quat rotation);
  GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr);
  // Removes the object and its subtree at the end of the frame (or after `seconds` of game time).
  void Destroy(GameObject& object, float seconds = 0);

  // By name, inactive objects included; the first created wins.
  GameObject* Find(std::string_view name) const;
  // By tag, active objects only.
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  // Every component of type T, in creation order, appended to `out`.
  template <class T>
  void FindComponents(std::vector<T*>& out, bool includeInactive = false) const;
  size_t ObjectCount() const { return objects_.size(); }

  // While one is alive, new objects wait to wake until the outermost scope closes.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // The loop, called by the World in this order each frame.
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void ProcessRemovals();
  void DestroyAll();

 private:
  friend class GameObject;
  friend class Component;
  template <class Hook>
  void ForEachRunning(Hook hook);
  void OnAttached(Component& c);
  void OnActiveChanged(GameObject& object);
  void PropagateActive(GameObject& object);
  void SyncSubtree(GameObject& object);
  void SyncObject(GameObject& object);
  void SyncComponent(Component& c);
  void MarkDestroyed(GameObject& object);
  void DestroyNow(GameObject& object);
  void Detach(GameObject& object);
  void EndBuild();

  World* world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order drives the update order
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> built_;
  std::vector<GameObject*> pendingDestroy_;
  int buildDepth_ = 0;
  bool waking_ = false;  // the end-of-build pass is running
  bool removedSinceCompact_ = false;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || t->gameObject().activeInHierarchy()))
      return t;
  return nullptr;
}

template <class T>
void Scene::FindComponents(std::vector<T*>& out, bool includeInactive) const {
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || t->gameObject().activeInHierarchy()))
      out.push_back(t);
}

}  // namespace platform
