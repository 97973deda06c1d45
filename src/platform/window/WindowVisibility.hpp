#pragma once
#include <SDL.h>

namespace platform {

// Whether the player can see the window, followed from its events: hidden (unmapped) or minimized
// it is out of sight until it is shown, restored or exposed again. The loop draws nothing meanwhile.
class WindowVisibility {
 public:
  // Returns true when this event brings the window back into sight.
  bool Handle(const SDL_Event& event);
  bool InSight() const { return inSight_; }

 private:
  bool inSight_ = true;
};

}  // namespace platform
