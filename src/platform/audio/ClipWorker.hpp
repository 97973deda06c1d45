#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

class AudioClip;

// Renders deferred clips on a background thread, in the order asked, so a long music track never
// holds up a frame. The thread starts with the first request; pending work is dropped on
// destruction, the clip being rendered is finished.
class ClipWorker {
 public:
  ClipWorker() = default;
  ~ClipWorker();
  ClipWorker(const ClipWorker&) = delete;
  ClipWorker& operator=(const ClipWorker&) = delete;

  // Main loop. Asking again for a clip already asked for does nothing.
  void Request(AudioClip& clip);
#ifdef __EMSCRIPTEN__
  // A page has no threads of its own: the main loop renders the next clip asked for, one a frame.
  void RenderNext();
#endif

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<AudioClip*> queue_;
  std::deque<const AudioClip*> asked_;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace platform
