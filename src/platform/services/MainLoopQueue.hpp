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
  // The world's queue, created with its frame hook on first use.
  static MainLoopQueue& Of(World& world);

  void Post(std::function<void()> call);
  // Runs what was posted before this call; calls posted meanwhile wait for the next one.
  void RunPending();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace platform
