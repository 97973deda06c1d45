#pragma once
#include <array>

namespace platform {

// What the frames of the last second cost: shown and logged by `--stats`. Fed once per shown
// frame with the process clocks (CPU of all threads, the renderer's included), so it is pure and
// the caller decides where the clocks come from.
class FrameStats {
 public:
  struct Summary {
    int frames = 0;
    double fps = 0;
    double workMs = 0;         // per frame, from its start until shown (the limiter's wait left out)
    double cpuMsPerFrame = 0;  // process CPU, all threads
    int drawCalls = 0;         // per frame, on average
    int triangles = 0;
  };
  struct Sample {
    double wallSeconds;  // monotonic, when the frame has been shown
    double cpuSeconds;   // process CPU time at that moment
    double workSeconds;  // how long the frame took
    int drawCalls;
    int triangles;
  };

  // Returns true when this frame closes a second: LastSecond() has then been refreshed.
  bool Record(const Sample& sample);
  const Summary& LastSecond() const { return last_; }
  // "60.0 FPS  frame 8.1 ms  CPU 9.7 ms/frame  41 draws  12034 tris", in `out` (no allocation).
  void FormatLine(std::array<char, 128>& out) const;

  // Process CPU time (user + system, every thread) and monotonic wall time, in seconds.
  static double ProcessCpuSeconds();
  static double WallSeconds();

 private:
  bool started_ = false;
  Sample first_{};  // where the current second began
  int frames_ = 0;
  double work_ = 0;
  long drawCalls_ = 0, triangles_ = 0;
  Summary last_;
};

}  // namespace platform
