#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class World;

// Hands work from any thread to the main loop: posted calls run at the start of the next frame,
// in posting order, before input, so results of services touch the game on its own thread.
class MainLoopQueue {
 public:
  explicit MainLoopQueue(World& world);
  ~MainLoopQueue();
  MainLoopQueue(const MainLoopQueue&) = delete;
  MainLoopQueue& operator=(const MainLoopQueue&) = delete;
  // The world's queue, installed with the engine (platform::InstallEngine).
  static MainLoopQueue& Of(World& world);

  void Post(std::function<void()> call);
  // Runs what was posted before this call; calls posted meanwhile wait for the next one.
  void RunPending();
  bool Empty() const;

 private:
  World& world_;
  int hook_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace platform
