#pragma once
#include "platform/core/Scheduler.hpp"
#include "platform/core/Tracked.hpp"

namespace platform {

class Clock;
class Collider;
class GameObject;
class Log;
class Random;
class SaveStore;
class Scene;
class Transform;
class World;

// Base of every game and engine component. Override only the hooks you need; the scene calls
// them under the activation rules of the engine (see Scene).
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  World& world() const;
  Scene& scene() const;
  Clock& time() const;
  Random& random() const;
  SaveStore& store() const;
  Log& log() const;

  template <class T>
  T* GetComponent() const;

  // Schedules one of this component's own methods after `seconds` of game time.
  template <class T>
  void Invoke(void (T::*method)(), float seconds);
  template <class T>
  void CancelInvoke(void (T::*method)());
  void CancelInvoke();
  template <class T>
  bool IsInvoking(void (T::*method)()) const;

 private:
  friend class Scene;
  friend class GameObject;
  void Schedule(InvokeKey key, float seconds, MemberCall call);
  void Cancel(const InvokeKey* key);
  bool Scheduled(const InvokeKey* key) const;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not run since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

template <class T>
void Component::Invoke(void (T::*method)(), float seconds) {
  Schedule(InvokeKey::Of(method), seconds, MemberCall::Of(static_cast<T*>(this)));
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
  const InvokeKey key = InvokeKey::Of(method);
  Cancel(&key);
}

inline void Component::CancelInvoke() {
  Cancel(nullptr);
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
  const InvokeKey key = InvokeKey::Of(method);
  return Scheduled(&key);
}

}  // namespace platform

// Components almost always talk to their object; the two headers come together.
#include "platform/core/GameObject.hpp"  // IWYU pragma: export
