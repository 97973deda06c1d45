#include "content/dev/WindowGalleryDirector.hpp"

#include "dungeon/HintWindowController.hpp"
#include "hub/MainGetNewMedalWindow.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {

namespace {
constexpr int kWereWolfMedal = 7;
}

void WindowGalleryDirector::Start() {
  Invoke(&WindowGalleryDirector::ShowNewMedal, 0.8f);
  Invoke(&WindowGalleryDirector::ShowBanner, 3.5f);
  Invoke(&WindowGalleryDirector::ShowHint, 6.0f);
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

}  // namespace content
