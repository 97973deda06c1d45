#pragma once
#include <string>

#include "platform/core/Math.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/input/InputAction.hpp"

namespace app {

// One timed line of an input script (the format is described in ScriptRunner.hpp).
struct ScriptCommand {
  enum class Kind {
    kStick,
    kTapStick,
    kPress,
    kClick,
    kTouch,
    kRelease,
    kKey,
    kScreenshot,
    kExpect,
    kExpectActive,
    kExpectInactive,
    kExpectText,
    kQuit
  };

  int line = 0;
  double at = 0;  // seconds of game time since the script started
  Kind kind = Kind::kQuit;
  platform::Vec2 value{0};  // stick value, or a window pixel for click and touch
  double duration = 0;      // seconds the stick or key is held; 0: one frame
  int pointerId = 0;        // touch and release
  platform::InputAction action = platform::InputAction::kAction;
  std::string text;  // object name of press and expect-active, file of screenshot, save key of expect
  platform::StoreValue expected;  // expect: the stored kind and value
  std::string expectedText;       // expect-text: the text the object shows
};

}  // namespace app
