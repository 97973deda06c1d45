/*
 * Shows the one window set in m_Window when PUB_Open is called; Awake checks that the reference is
 * there.
 */
#include "dungeon/EventWindowController.hpp"

#include "platform/core/SceneReferences.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace dungeon {

void EventWindowController::Awake() {
  platform::RequireSceneReferences(*this, "EventWindowController", {VALDRUNE_SCENE_REF(m_Window)});
}

void EventWindowController::PUB_Open() {
  m_Window->Show();
}

}  // namespace dungeon
