#pragma once
#include <array>

#include "platform/core/Scene.hpp"

namespace effects {
class ClickOnSoundEffect;
}
namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace content {

// The tutorial's own screen pieces, beside the hero's HUD: the mission panel, the captain's
// message window, the item list with its potion, and the dark epilogue overlay with its texts.
struct TutorialScreenRefs {
  platform::GameObject* missionPanel = nullptr;
  platform::Text* missionText = nullptr;
  platform::Text* progressText = nullptr;
  platform::GameObject* mesWindow = nullptr;  // "MesWindow", children "Mes" and "Name", a button
  platform::GameObject* tapPrompt = nullptr;  // the window's "tap" prompt
  platform::GameObject* itemList = nullptr;   // opened by the HUD's item button
  platform::Button* potionEntry = nullptr;
  platform::Text* potionCount = nullptr;
  std::array<platform::Text*, 3> potionNames{};  // potion, M-potion, G-potion
  platform::Image* monoImage = nullptr;          // "MonoImage": hidden, transparent at first
  std::array<platform::Text*, 3> monoTexts{};    // on canvas groups under the overlay
};

// Builds the pieces on `hud` (mission panel, item list), on a message canvas of their own above
// it (the message window, shown while the HUD is hidden) and on an epilogue canvas over both.
TutorialScreenRefs BuildTutorialScreen(platform::Scene& scene, platform::GameObject& hud,
                                       ::effects::ClickOnSoundEffect& clicks);

}  // namespace content
