/*
 * Hands clips from the main loop to a render thread through a queue guarded by mutex_; under
 * Emscripten the main loop empties the queue itself. Request alone touches asked_, so that list
 * needs no lock.
 */
#include "platform/audio/ClipWorker.hpp"

#include <algorithm>

#include "platform/audio/AudioClip.hpp"

namespace platform {

ClipWorker::~ClipWorker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void ClipWorker::Request(AudioClip& clip) {
  // asked_ keeps clips after they leave the queue, so one that is being rendered is not queued
  // again.
  if (clip.ready() || std::find(asked_.begin(), asked_.end(), &clip) != asked_.end()) return;
  asked_.push_back(&clip);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(&clip);
  }
#ifndef __EMSCRIPTEN__
  if (!thread_.joinable()) thread_ = std::thread(&ClipWorker::Run, this);
  wake_.notify_one();
#endif
}

#ifdef __EMSCRIPTEN__
void ClipWorker::RenderNext() {
  if (queue_.empty()) return;
  AudioClip* clip = queue_.front();
  queue_.pop_front();
  clip->Render();
}
#endif

void ClipWorker::Run() {
  for (;;) {
    AudioClip* clip = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
      if (quit_) return;
      clip = queue_.front();
      queue_.pop_front();
    }
    // Rendering happens outside the lock, so Request does not wait for a long clip.
    clip->Render();
  }
}

}  // namespace platform
