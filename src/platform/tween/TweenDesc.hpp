#pragma once
#include "platform/tween/Ease.hpp"

namespace platform {

enum class LoopType {
  kRestart,  // every play runs from the start value to the target
  kYoyo,     // plays alternate: there, then back
};

// How a tween runs. The defaults are the engine's: no delay, one play, ease-out quadratic, game time.
struct TweenDesc {
  float duration = 1.0f;  // seconds of one play; 0 jumps to the target
  float delay = 0.0f;     // seconds before the first play; the start value is read when it ends
  Ease ease = Ease::kOutQuad;
  int loops = 1;  // number of plays; kEndless never completes
  LoopType loopType = LoopType::kRestart;
  bool ignoreTimeScale = false;  // true: runs in unscaled real time (menus under a paused game)

  static constexpr int kEndless = -1;
};

}  // namespace platform
