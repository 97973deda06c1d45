#pragma once
#include "platform/core/Component.hpp"

namespace dungeon {
class DoorControler;
class HintWindowController;
}  // namespace dungeon

namespace hub {
class MainGetNewMedalWindow;
class MessageController;
class TroffiTabView;
}  // namespace hub

namespace platform {
class WindowToggle;
}

namespace content {

// Shows the hub's announcements one after another, for screenshots and for looking at them:
// a new medal from 0.8 s, the stage-clear banner from 3.5 s, a hint sign's window from 6 s, the
// review request from 9 s, a conversation from 12 s (tapped on at 16 s and ended at 18 s), a locked door
// examined without a key at 19 s and opened with one at 21 s.
class WindowGalleryDirector : public platform::Component {
 public:
  // Set in the scene.
  hub::MainGetNewMedalWindow* newMedal = nullptr;
  platform::WindowToggle* newMedalWindow = nullptr;
  hub::TroffiTabView* banner = nullptr;
  dungeon::HintWindowController* sign = nullptr;
  platform::WindowToggle* hintWindow = nullptr;
  hub::MessageController* talk = nullptr;
  dungeon::DoorControler* door = nullptr;

  void Start() override;
  void ShowNewMedal();
  void ShowBanner();
  void ShowHint();
  void ShowReview();
  void ShowConversation();
  void TapConversation();
  void TryDoor();
  void OpenDoor();
};

}  // namespace content
