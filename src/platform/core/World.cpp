#include "platform/core/World.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

// Building a scene (and dropping the one before) leaves many megabytes freed inside the heap, and
// its first frame frees the arrays of every mesh it uploads; glibc keeps such pages resident
// until asked to give them back.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

World::World(std::unique_ptr<SaveStore> store, uint64_t seed)
    : store_(std::move(store)), random_(seed), scene_(std::make_unique<Scene>(*this, "")) {
  store_->ReportTo(log_);
}

World::World(const StoreOpener& openStore, uint64_t seed)
    : store_(openStore(log_)), random_(seed), scene_(std::make_unique<Scene>(*this, "")) {
  store_->ReportTo(log_);
}

World::~World() {
  scene_.reset();
  scheduler_.Clear();
  while (!services_.empty()) services_.pop_back();
}

bool World::LoadScene(std::string name) {
  if (!scenes_.Contains(name)) {
    log_.Error("scene \"" + name + "\" is not registered; staying in \"" + scene_->name() + "\"");
    return false;
  }
  pendingScene_ = std::move(name);
  return true;
}

bool World::LoadSceneNow(const std::string& name) {
  if (!scenes_.Contains(name)) {
    log_.Error("scene \"" + name + "\" is not registered");
    return false;
  }
  SwitchScene(name);
  return true;
}

void World::SwitchScene(const std::string& name) {
  scene_->DestroyAll();
  scene_.reset();
  scheduler_.Clear();
  scene_ = std::make_unique<Scene>(*this, name);
  {
    Scene::BuildScope scope(*scene_);
    (*scenes_.Find(name))(*scene_);
  }
  clock_.ResetForScene();
  firstFrameOfScene_ = true;
}

void World::Frame(float realSeconds) {
  RunPhase(Phase::kInput);
  const int steps = clock_.BeginFrame(realSeconds);
  for (int i = 0; i < steps; ++i) {
    clock_.BeginFixedStep();
    scene_->RunPendingStarts();
    scene_->FixedUpdate();
    RunPhase(Phase::kFixedStep);
    clock_.EndFixedStep();
  }
  scene_->RunPendingStarts();
  scene_->Update();
  // Delays are floats and frame lengths add up in floats: a microsecond of slack keeps a call due
  // "after 0.2 s" from slipping a frame because 10 × 0.02f falls a hair short of 0.2f.
  scheduler_.RunDue(clock_.Time() + 1e-6);
  RunPhase(Phase::kAfterUpdate);
  scene_->LateUpdate();
  RunPhase(Phase::kAfterLateUpdate);
  RunPhase(Phase::kRender);
  scene_->ProcessRemovals();
  if (firstFrameOfScene_) {
    firstFrameOfScene_ = false;
    ReturnFreedMemory();
  }
  if (!pendingScene_.empty()) {
    const std::string next = std::move(pendingScene_);
    pendingScene_.clear();
    SwitchScene(next);
  }
}

void World::MissingService(const char* what) {
  std::fprintf(stderr,
               "platform: %s is not installed in this world; install the engine first "
               "(platform::InstallEngine with an EngineDesc; tests get it from testworld::TestWorld)\n",
               what);
  std::abort();
}

int World::AddHook(Phase phase, PhaseHook hook, int order) {
  const int id = nextHookId_++;
  auto& list = hooks_[static_cast<int>(phase)];
  auto at =
      std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
  list.insert(at, Hook{id, order, std::move(hook)});
  return id;
}

void World::RemoveHook(int id) {
  for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void World::RunPhase(Phase phase) {
  // Hooks may add hooks: index, and re-check the bound each time.
  auto& list = hooks_[static_cast<int>(phase)];
  for (size_t i = 0; i < list.size(); ++i) list[i].run();
}

}  // namespace platform
