#include "platform/render/FrameStats.hpp"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace platform {

bool FrameStats::Record(const Sample& sample) {
  if (!started_) {  // the first frame only opens the window: its cost began before any clock
    started_ = true;
    first_ = sample;
    return false;
  }
  ++frames_;
  work_ += sample.workSeconds;
  drawCalls_ += sample.drawCalls;
  triangles_ += sample.triangles;
  const double elapsed = sample.wallSeconds - first_.wallSeconds;
  if (elapsed < 1.0) return false;
  const double n = frames_;
  last_ = Summary{frames_,
                  n / elapsed,
                  work_ / n * 1000.0,
                  (sample.cpuSeconds - first_.cpuSeconds) / n * 1000.0,
                  static_cast<int>(static_cast<double>(drawCalls_) / n + 0.5),
                  static_cast<int>(static_cast<double>(triangles_) / n + 0.5)};
  first_ = sample;
  frames_ = 0;
  work_ = 0;
  drawCalls_ = triangles_ = 0;
  return true;
}

void FrameStats::FormatLine(std::array<char, 128>& out) const {
#ifdef __EMSCRIPTEN__
  // A page has no CPU clock: getrusage answers zero and WebGL's work runs in the browser's GPU
  // process. The frame figure is the time the page's one thread spends on the frame.
  std::snprintf(out.data(), out.size(), "%.1f FPS  frame %.1f ms  %d draws  %d tris", last_.fps, last_.workMs,
                last_.drawCalls, last_.triangles);
#else
  std::snprintf(out.data(), out.size(), "%.1f FPS  frame %.1f ms  CPU %.1f ms/frame  %d draws  %d tris",
                last_.fps, last_.workMs, last_.cpuMsPerFrame, last_.drawCalls, last_.triangles);
#endif
}

double FrameStats::ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double FrameStats::WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
