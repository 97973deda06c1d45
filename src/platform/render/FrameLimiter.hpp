#pragma once

namespace platform {

// Paces the loop to a target frame rate (the player's 30 or 60). A World service the App installs;
// the settings windows change it at run time. Pure: the caller passes the time and sleeps.
class FrameLimiter {
 public:
  static constexpr int kDefaultFrameRate = 60;

  // Frames per second; 0 or less removes the limit.
  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return framesPerSecond_; }
  // Seconds per frame; 0 without a limit.
  double FramePeriod() const;

  // Called once per frame, when its work is done, with the monotonic time `now` in seconds; returns
  // how long to wait before the next frame starts. Frames on time keep a steady cadence and never
  // wait past the next frame's start; a late frame starts the next one at once and the cadence
  // restarts from there, so the loop neither idles away a frame nor races to catch up.
  double WaitSeconds(double now);

 private:
  int framesPerSecond_ = kDefaultFrameRate;
  double next_ = 0;  // when the next frame is due to start
  bool started_ = false;
};

}  // namespace platform
