#pragma once
#include "platform/core/Component.hpp"

namespace dungeon {
class HintWindowController;
}

namespace hub {
class MainGetNewMedalWindow;
class TroffiTabView;
}  // namespace hub

namespace platform {
class WindowToggle;
}

namespace content {

// Shows the hub's announcements one after another, for screenshots and for looking at them:
// a new medal from 0.8 s, the stage-clear banner from 3.5 s, a hint sign's window from 6 s.
class WindowGalleryDirector : public platform::Component {
 public:
  // Set in the scene.
  hub::MainGetNewMedalWindow* newMedal = nullptr;
  platform::WindowToggle* newMedalWindow = nullptr;
  hub::TroffiTabView* banner = nullptr;
  dungeon::HintWindowController* sign = nullptr;

  void Start() override;
  void ShowNewMedal();
  void ShowBanner();
  void ShowHint();
};

}  // namespace content
