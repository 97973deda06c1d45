#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class WindowToggle;
}

namespace dungeon {

// A hub object that opens a window of its own when the hero examines it (tag "BaseEvent").
class EventWindowController : public platform::Component {
 public:
  platform::WindowToggle* m_Window = nullptr;  // set in the scene

  void Awake() override;
  void PUB_Open();
};

}  // namespace dungeon
