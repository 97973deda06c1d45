/*
 * Collects calls under a mutex and runs them from a kInput hook on the world's frame.
 */
#include "platform/services/MainLoopQueue.hpp"

#include "platform/core/World.hpp"

namespace platform {

MainLoopQueue::MainLoopQueue(World& world)
    : world_(world), hook_(world.AddHook(Phase::kInput, [this] { RunPending(); })) {}

MainLoopQueue::~MainLoopQueue() {
  world_.RemoveHook(hook_);
}

MainLoopQueue& MainLoopQueue::Of(World& world) {
  return world.Installed<MainLoopQueue>("MainLoopQueue");
}

void MainLoopQueue::Post(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(call));
}

void MainLoopQueue::RunPending() {
  {
    std::lock_guard lock(mutex_);
    // Swapping keeps the lock short: the calls run unlocked, so one may Post again without
    // deadlock, and its call waits in pending_.
    running_.swap(pending_);
  }
  for (auto& call : running_) call();
  running_.clear();
}

bool MainLoopQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace platform
