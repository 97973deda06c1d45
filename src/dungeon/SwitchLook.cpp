/*
 * Shows one look and hides its opposite, skipping whichever object is null.
 */
#include "dungeon/SwitchLook.hpp"

#include "platform/core/GameObject.hpp"

namespace dungeon {

void ShowSwitchLook(platform::GameObject* on, platform::GameObject* off, bool pressed) {
  if (on) on->SetActive(pressed);
  if (off) off->SetActive(!pressed);
}

}  // namespace dungeon
