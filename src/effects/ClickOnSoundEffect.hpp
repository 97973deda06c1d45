#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class AudioClip;
class SoundPlayer;
}  // namespace platform

namespace effects {

// A button's click sounds, played once over whatever is playing.
class ClickOnSoundEffect : public platform::Component {
 public:
  // Set in the scene, each optional: a button bound to only one handler needs only its clip.
  const platform::AudioClip* m_ClickSE = nullptr;
  const platform::AudioClip* m_ClickSE2 = nullptr;

  void Awake() override;
  void BTN_Click();
  void BTN_Click2();

 private:
  platform::SoundPlayer* m_audio = nullptr;
};

}  // namespace effects
