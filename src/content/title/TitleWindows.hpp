#pragma once
#include "boot/TextPair.hpp"
#include "content/title/TitleWidgets.hpp"

namespace platform {
class Button;
class Slider;
class Text;
}  // namespace platform

namespace content {

// The credits under the settings; the scene writes them in the stored language.
inline constexpr boot::TextPair kCredits{
    "ヴァルドルーン "
    "-オルヴェッサ-\nゲーム・モデル・音楽・効果音：ヴァルドルーン制作チーム\nSDL・FreeType・SQLite "
    "を使って作りました",
    "Valdrune -Orvessa-\nGame, models, music and sound: the Valdrune team\nBuilt with SDL, FreeType and "
    "SQLite"};

// The title's windows, laid out; the scene binds their components and buttons.
struct BusyWindowUi {
  TitleWindow window;
  platform::Text* label = nullptr;
};
struct AlertWindowUi {
  TitleWindow window;
  platform::Text* title = nullptr;
  platform::Text* message = nullptr;
};
// The rows the title's and the hub's settings windows share, from the top of a panel 1180 wide:
// music, sound and quality sliders, then the frame-rate and language buttons.
struct SettingRowsUi {
  platform::Slider* bgm = nullptr;
  platform::Slider* se = nullptr;
  platform::Slider* gasitu = nullptr;
  platform::Text* gasituLabel = nullptr;
  platform::Text* fpsLabel = nullptr;
  platform::Text* languageLabel = nullptr;
  platform::Button* fpsButton = nullptr;
  platform::Button* languageButton = nullptr;
};
SettingRowsUi BuildSettingRows(platform::Scene& s, platform::GameObject& panel);
// Where the shared rows end: the hub's own rows go below this.
inline constexpr float kSettingRowsBottom = -552;

struct ConfigWindowUi : SettingRowsUi {
  TitleWindow window;
  platform::Text* heading = nullptr;
  platform::Text* creditLabel = nullptr;
  platform::Text* credits = nullptr;
};
struct InfoWindowUi {
  TitleWindow window;
  platform::Text* tweet = nullptr;
  platform::Button* link = nullptr;
};
struct ATTWindowUi {
  TitleWindow window;
  platform::Text* main = nullptr;
  platform::Text* sub = nullptr;
  platform::Button* ok = nullptr;
};

BusyWindowUi BuildBusyWindow(platform::Scene& s, platform::GameObject& canvas);
AlertWindowUi BuildAlertWindow(platform::Scene& s, platform::GameObject& canvas);
ConfigWindowUi BuildConfigWindow(platform::Scene& s, platform::GameObject& canvas);
InfoWindowUi BuildInfoWindow(platform::Scene& s, platform::GameObject& canvas);
ATTWindowUi BuildATTWindow(platform::Scene& s, platform::GameObject& canvas);

}  // namespace content
