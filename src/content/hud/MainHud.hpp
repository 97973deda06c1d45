#pragma once
#include <array>

#include "content/hud/ToolWindows.hpp"
#include "platform/core/Scene.hpp"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class MapTargetArrow;
class Slider;
class Text;
}  // namespace platform

namespace player {
class FixedFloatingJoystick;
}

namespace dungeon {
class HintBarMessage;
}

namespace hub {
class TroffiTabView;
}

namespace content {

class MiniMap;

// What the HUD of the scene "Main" hands to the builders that wire it: the hero's displays and
// the buttons whose clicks the scene binds.
struct MainHudRefs {
  platform::GameObject* root = nullptr;
  platform::CanvasGroup* group = nullptr;  // the whole HUD's opacity
  platform::Slider* hpGauge = nullptr;
  platform::Slider* mpGauge = nullptr;
  platform::Image* expGauge = nullptr;
  platform::Text* lvText = nullptr;
  platform::Text* hpText = nullptr;
  platform::Text* mpText = nullptr;
  platform::Text* goldText = nullptr;
  player::FixedFloatingJoystick* joystick = nullptr;
  std::array<platform::GameObject*, 4> directionLights{};
  platform::Button* attackButton = nullptr;
  platform::Button* runButton = nullptr;
  platform::Button* toolButton = nullptr;
  platform::Image* attackImage = nullptr;
  platform::Image* runImage = nullptr;
  platform::Image* toolImage = nullptr;
  ToolListRefs tools;  // the tool command list the magic button opens
  platform::Button* itemButton = nullptr;
  platform::GameObject* examineButton = nullptr;
  platform::Button* examine = nullptr;
  platform::CanvasGroup* stageBanner = nullptr;
  platform::Text* stageBannerText = nullptr;
  platform::Button* menuButton = nullptr;
  MiniMap* miniMap = nullptr;
  platform::MapTargetArrow* mapArrow = nullptr;  // the map's target, which travel and chests set
  platform::Button* zoomIn = nullptr;
  platform::Button* zoomOut = nullptr;
  platform::GameObject* floatingTexts = nullptr;
  platform::GameObject* lists = nullptr;  // the layer of the HUD's lists (the item list), under the windows
  dungeon::HintBarMessage* hintBar = nullptr;
  hub::TroffiTabView* stageClear = nullptr;
};

// The stick put on the HUD's touch area; none: the hero's own. The tutorial's hero has his own.
using StickMaker = player::FixedFloatingJoystick& (*)(platform::GameObject& area);

// Builds the HUD canvas for a phone held sideways (1920 × 1080 reference), usable with a mouse.
MainHudRefs BuildMainHud(platform::Scene& scene, StickMaker makeStick = nullptr);

}  // namespace content
