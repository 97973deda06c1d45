#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace player {

// The status window ("StatusWindow"): HP, MP, ATK and VIT, the medal bonus of ATK and VIT apart.
class MainStatusWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_ATKtitle{"攻撃力", "ATK"};
  static constexpr TextPair m_VITtitle{"防御力", "VIT"};

  // Set in the scene.
  platform::Text* m_ATKtitleText = nullptr;
  platform::Text* m_VITtitleText = nullptr;
  platform::Text* m_HPText = nullptr;
  platform::Text* m_MPText = nullptr;
  platform::Text* m_ATKText = nullptr;
  platform::Text* m_VITText = nullptr;

  void Awake() override;
  void PUB_Open();
  // The values come from the gauges, so a current value above a lowered maximum shows as the maximum.
  void PUB_UpdateStatus(const platform::Slider& hp, const platform::Slider& mp, int atk, int vit, int matk,
                        int mvit);
};

}  // namespace player
