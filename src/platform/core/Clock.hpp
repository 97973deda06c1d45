#pragma once

namespace platform {

// Game time. One frame advances it by real time × time scale; the physics runs in fixed steps of
// game time. While a fixed step runs, DeltaTime() is the step length, as components expect.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;  // seconds of game time
  // A slow frame runs at most this much game time of fixed steps, so it cannot spiral.
  static constexpr float kMaxCatchUp = 0.25f;

  // Starts a frame of the given real length; returns how many fixed steps it runs.
  int BeginFrame(float realSeconds);
  void BeginFixedStep();
  void EndFixedStep();
  // Forgets the time still owed (after a return from the background), so nothing catches up in a burst.
  void DiscardOwedTime() { accumulator_ = 0; }
  // A new scene starts at game time 0 with nothing owed.
  void ResetForScene();

  float DeltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float FixedDeltaTime() const { return kFixedStep; }
  // Game seconds since the current scene was loaded.
  double Time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double RealTime() const { return realTime_; }
  // How far the frame has run into the next fixed step, 0..1: where drawing falls between steps.
  float StepFraction() const { return static_cast<float>(accumulator_ / kFixedStep); }
  long FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

 private:
  float timeScale_ = 1.0f;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double fixedTime_ = 0;
  double realTime_ = 0;
  double accumulator_ = 0;
  long frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace platform
