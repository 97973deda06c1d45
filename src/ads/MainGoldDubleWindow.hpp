#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
class WindowToggle;
}  // namespace platform

namespace ads {

// The gold-doubling offer: after a rewarded video every gold gain is doubled for 15 minutes of game
// time, counted down on the HUD button that opens the offer. Not saved: it ends with the scene.
class MainGoldDubleWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_Main{
      "動画視聴することで、\n15分間獲得ゴールドが、\n<color=red>2倍</"
      "color>になります。\n\n動画視聴しますか？",
      "By watching the video,\nyou can <color=red>double your gold</color>\nfor 15 minutes. \n\nDo you want "
      "to watch "
      "the video?"};
  static constexpr TextPair m_OkBtn{"はい", "Yes"};
  static constexpr TextPair m_NgBtn{"いいえ", "No"};
  static constexpr const char* kIdleLabel = " x2";

  // Set in the scene.
  platform::Text* m_TimeText = nullptr;  // the HUD button's label
  platform::Text* m_MainText = nullptr;
  platform::Text* m_OkBtnText = nullptr;
  platform::Text* m_NgBtnText = nullptr;
  // The offer's panel, below this object: this one stays active so the countdown runs while the
  // offer is closed.
  platform::WindowToggle* m_Window = nullptr;

  // Read by the hero's gold gain.
  bool m_GoldModeOn = false;
  int m_min = 14;
  int m_sec = 59;
  float m_time = 0;

  void FixedUpdate() override;

  void BTN_ClickOpen();
  void PUB_Open();
  void PUB_Exec();

 private:
  void ShowTime(int minutes, int seconds);
};

}  // namespace ads
