#pragma once
#include <array>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class AudioClip;
class SoundPlayer;
class Text;
}  // namespace platform

namespace hub {

// The banner that announces a cleared stage: it slides in from the right edge, rests, and slides
// out again. Its own rectangle is anchored to the right edge with the pivot in its middle.
class TroffiTabView : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr int kBannerNum = 4;
  static constexpr std::array<TextPair, kBannerNum> m_Mes{{
      {"<color=yellow>カービンの森</color>をクリアしました!",
       "I cleared the <color=yellow>Reradod Ovezad</color>!"},
      {"<color=yellow>クレーバー砂漠</color>をクリアしました!",
       "I cleared the <color=yellow>Cleaver Desert</color>!"},
      {"<color=yellow>マスティフの城跡</color>をクリアしました!",
       "I cleared the <color=yellow>Mastiff Castle</color>!"},
      {"<color=yellow>常闇の祭壇</color>をクリアしました!",
       "I cleared the <color=yellow>Everlasting Darkness</color>!"},
  }};
  static constexpr float kShownX = -250;  // anchored x while shown, reference units
  static constexpr float kHiddenX = 250;  // anchored x while out of sight
  static constexpr float kSlide = 1;      // seconds of each slide
  static constexpr float kOutDelay = 3;   // seconds from the call to the slide out

  // Set in the scene.
  platform::Text* m_MesText = nullptr;
  const platform::AudioClip* m_Sting = nullptr;  // the victory sting, played as it slides in
  platform::SoundPlayer* m_SE = nullptr;         // the scene's sound-effect player

  void Awake() override;
  // `idx`: the banner row of the stage cleared; outside the table it reads as the nearest row.
  void PUB_View(int idx);

 private:
  platform::Tween m_In;
  platform::Tween m_Out;
};

}  // namespace hub
