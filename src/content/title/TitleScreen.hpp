#pragma once
#include "platform/core/Scene.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace content {

// The title screen over the backdrop: the game's name, the blinking tap prompt, the four service
// buttons and the language button, a tap area behind them all and the anchor for fades on top.
struct TitleScreen {
  platform::GameObject* canvas = nullptr;
  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;
  platform::Text* prompt = nullptr;
  platform::Text* conf = nullptr;
  platform::Text* info = nullptr;
  platform::Text* mail = nullptr;
  platform::Text* hosyou = nullptr;
  platform::Button* tapArea = nullptr;
  platform::Button* confButton = nullptr;
  platform::Button* infoButton = nullptr;
  platform::Button* mailButton = nullptr;
  platform::Button* hosyouButton = nullptr;
  platform::Button* languageButton = nullptr;
};
TitleScreen BuildTitleScreen(platform::Scene& scene);

// The anchor for fades and notices: stretched over the canvas and drawn above everything before it.
platform::GameObject& BuildLoadAnchor(platform::Scene& scene, platform::GameObject& canvas);

}  // namespace content
