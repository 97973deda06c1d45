/*
 * Tracks visibility from window events and reports only the change from out of sight to in sight.
 */
#include "platform/window/WindowVisibility.hpp"

namespace platform {

bool WindowVisibility::Handle(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      inSight_ = false;
      return false;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED: {
      // Read before the flag is set, so an expose while already visible returns false.
      const bool returned = !inSight_;
      inSight_ = true;
      return returned;
    }
    default:
      return false;
  }
}

}  // namespace platform
