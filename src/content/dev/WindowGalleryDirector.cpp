/*
 * Steps through the hub's announcements on a fixed timetable by calling the game's own components.
 * Start queues all the steps at once, each with its delay from that moment, so no step waits for
 * the one before to finish. Several steps first close the window the one before left open, which
 * ties them to this order. The pointers must be set before the steps run.
 */
#include "content/dev/WindowGalleryDirector.hpp"

#include "boot/SaveKeys.hpp"
#include "dungeon/DoorControler.hpp"
#include "dungeon/HintWindowController.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/MessageController.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {

namespace {
constexpr int kWereWolfMedal = 7;
}

void WindowGalleryDirector::Start() {
  Invoke(&WindowGalleryDirector::ShowNewMedal, 0.8f);
  Invoke(&WindowGalleryDirector::ShowBanner, 3.5f);
  Invoke(&WindowGalleryDirector::ShowHint, 6.0f);
  Invoke(&WindowGalleryDirector::ShowReview, 9.0f);
  Invoke(&WindowGalleryDirector::ShowConversation, 12.0f);
  // Two taps for two messages: the first goes on to the second message, the next ends the
  // conversation.
  Invoke(&WindowGalleryDirector::TapConversation, 16.0f);
  Invoke(&WindowGalleryDirector::TapConversation, 18.0f);
  Invoke(&WindowGalleryDirector::TryDoor, 19.0f);
  Invoke(&WindowGalleryDirector::OpenDoor, 21.0f);
}

void WindowGalleryDirector::ShowNewMedal() {
  newMedal->PUB_Open(kWereWolfMedal);
}

void WindowGalleryDirector::ShowBanner() {
  newMedalWindow->Hide();
  banner->PUB_View(0);
}

void WindowGalleryDirector::ShowHint() {
  sign->PUB_Open();
}

void WindowGalleryDirector::ShowReview() {
  hintWindow->Hide();
  platform::WindowToggle::ToggleAll(world(), "ReviewWindow", true);
}

void WindowGalleryDirector::ShowConversation() {
  platform::WindowToggle::ToggleAll(world(), "ReviewWindow", false);
  talk->PUB_MesOpen();
}

void WindowGalleryDirector::TapConversation() {
  talk->BTN_Message();
}

void WindowGalleryDirector::TryDoor() {
  door->PUB_Open();
}

void WindowGalleryDirector::OpenDoor() {
  // Puts the key into the saved items, so the same call that met a locked door in TryDoor now
  // opens it.
  store().SetInt(boot::keys::Item(20), 1);
  door->PUB_Open();
}

}  // namespace content
