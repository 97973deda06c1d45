#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class AudioClip;
class Image;
class SoundPlayer;
class Text;
class WindowToggle;
}  // namespace platform

namespace player {
class MainPlayerController;
}

namespace hub {

// Winde's "Healing Springs" in the hub: praying restores all of the hero's HP and MP for nothing,
// behind a short black fade, and an alert tells him so.
class MainHealWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_title{"癒しの泉", "Healing Springs"};
  static constexpr TextPair m_name{"ウィンデ", "Winde"};
  static constexpr TextPair m_mes{"あら〜、\nいらっしゃ〜い♪", "Hie.\n Welcome♪"};
  static constexpr TextPair m_mainPay{"お祈りすることで、\n\nHP / MPを全回復します。",
                                      "Prayers will restore\n\nall HP / MP."};
  static constexpr TextPair m_pay2{"お祈りする", "Pray"};
  static constexpr TextPair m_AlertMes{
      "<color=green>HP</color> & <color=blue>MP</color>が全回復しました",
      "<color=green>HP</color> & <color=blue>MP</color> are fully restored."};

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kFadeEndAfter = 0.6f;    // from the prayer: the screen is black by then
  static constexpr float kFadeOutDelay = 0.5f;    // black held before it clears
  static constexpr float kDisActiveAfter = 1.1f;  // from FadeEnd: the black has cleared by then

  // Set in the scene.
  platform::Text* m_TitleText = nullptr;
  platform::Text* m_MainText = nullptr;
  platform::Text* m_payText = nullptr;
  platform::Text* m_NameText = nullptr;
  platform::Text* m_MesText = nullptr;
  platform::GameObject* m_BlackFade = nullptr;  // a full-screen black image, inactive at rest
  platform::WindowToggle* m_AlertWindow = nullptr;
  platform::Text* m_AlertMainText = nullptr;
  const platform::AudioClip* m_HealSE = nullptr;

  void Awake() override;

  void PUB_Open();
  void BTN_Heal();
  // True from a prayer until its black fade has gone.
  bool Praying() const;

 private:
  void FadeEnd();
  void FadeDisActive();

  int m_lang = boot::JP;
  player::MainPlayerController* m_PlayerCon = nullptr;
  platform::Image* m_BlackImage = nullptr;
  platform::WindowToggle* m_Window = nullptr;  // this window's own toggle
  platform::SoundPlayer* m_audio = nullptr;    // "SEAudio"
};

}  // namespace hub
