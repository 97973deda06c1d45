#pragma once
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneRegistry.hpp"
#include "platform/core/Scheduler.hpp"

namespace platform {

// Where engine systems hook into the frame, in the order they run.
enum class Phase {
  kInput,            // before the fixed steps
  kFixedStep,        // after each step's FixedUpdate: physics and contacts
  kAfterUpdate,      // after Update and the delayed calls: tweens, then animation
  kAfterLateUpdate,  // after LateUpdate: cameras
  kRender,           // drawing; not registered in headless runs
  kCount
};

// The engine's explicit context: the current scene, the clock, the generator, the log, the save
// store, the delayed calls and the engine services. Components reach it through Component::world().
class World {
 public:
  using StoreOpener = std::function<std::unique_ptr<SaveStore>(Log&)>;
  explicit World(std::unique_ptr<SaveStore> store, uint64_t seed = 1);
  // Opens the store with the world's own log, so trouble with the save file is reported there.
  World(const StoreOpener& openStore, uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Scene& scene() { return *scene_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  SaveStore& store() { return *store_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneRegistry& scenes() { return scenes_; }

  // Switches scene at the end of the frame. An unknown name is logged, the scene stays, and the
  // answer is false.
  bool LoadScene(std::string name);
  // Loads at once (start-up and tests). Returns false, logging, when the name is unknown.
  bool LoadSceneNow(const std::string& name);
  bool IsSceneLoadPending() const { return !pendingScene_.empty(); }

  // Runs one frame of `realSeconds` of real time.
  void Frame(float realSeconds);

  // Engine services. The world owns them and destroys them in reverse order, after the scene.
  // Engine services are added once, by platform::InstallEngine; a type is added at most once.
  template <class T, class... Args>
  T& AddService(Args&&... args);
  template <class T>
  T* Service() const;
  // The installed service; a missing one stops the program, naming `what` and how to install it.
  template <class T>
  T& Installed(const char* what) const;

  using PhaseHook = std::function<void()>;
  // Hooks of one phase run by ascending order, then in the order they were added. Engine systems
  // use the kOrder* constants. Returns an id for RemoveHook.
  int AddHook(Phase phase, PhaseHook hook, int order = 0);
  static constexpr int kOrderTweens = 0;
  static constexpr int kOrderAnimation = 10;
  static constexpr int kOrderDrawnPoses = 20;  // after animation, before the late updates
  static constexpr int kOrderRender3D = 0;
  static constexpr int kOrderRenderUi = 10;
  static constexpr int kOrderScreenshot = 20;
  static constexpr int kOrderStepPoses = 1000;  // the last of the frame's drawing
  void RemoveHook(int id);

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  template <class T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  struct ServiceSlot {
    const void* type;
    std::shared_ptr<void> instance;
  };
  struct Hook {
    int id;
    int order;
    PhaseHook run;
  };
  [[noreturn]] static void MissingService(const char* what);
  void RunPhase(Phase phase);
  void SwitchScene(const std::string& name);

  Log log_;
  std::unique_ptr<SaveStore> store_;
  Clock clock_;
  Random random_;
  Scheduler scheduler_;
  SceneRegistry scenes_;
  std::vector<ServiceSlot> services_;
  std::vector<Hook> hooks_[static_cast<int>(Phase::kCount)];
  int nextHookId_ = 1;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  bool firstFrameOfScene_ = false;  // its end returns the load's freed memory to the system
  bool quitRequested_ = false;
};

template <class T, class... Args>
T& World::AddService(Args&&... args) {
  assert(!Service<T>() && "World::AddService: this service is already installed");
  auto instance = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *instance;
  services_.push_back(ServiceSlot{TypeKey<T>(), std::move(instance)});
  return ref;
}

template <class T>
T* World::Service() const {
  for (const auto& slot : services_)
    if (slot.type == TypeKey<T>()) return static_cast<T*>(slot.instance.get());
  return nullptr;
}

template <class T>
T& World::Installed(const char* what) const {
  T* service = Service<T>();
  if (!service) MissingService(what);
  return *service;
}

}  // namespace platform
