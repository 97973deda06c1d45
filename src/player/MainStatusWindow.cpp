/*
 * Turns the hero's gauges and stats into text: PUB_Open writes the ATK and VIT captions, while
 * PUB_UpdateStatus rewrites all four numbers from its arguments, so the window shows the state of
 * the last call.
 */
#include "player/MainStatusWindow.hpp"

#include <string>

#include "boot/TextPair.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace player {

namespace {
// The casts drop fractions, so a gauge at 99.9 of 120 reads "99 / 120".
std::string GaugeText(const platform::Slider& gauge) {
  return std::to_string(static_cast<int>(gauge.value())) + " / " +
         std::to_string(static_cast<int>(gauge.maxValue));
}
// `value` already contains the bonus, so it is taken off first: 25 with a bonus of 5 reads
// "20(+5)".
std::string WithBonus(int value, int bonus) {
  return std::to_string(value - bonus) + "(+" + std::to_string(bonus) + ")";
}
}  // namespace

void MainStatusWindow::Awake() {
  platform::RequireSceneReferences(
      *this, "MainStatusWindow",
      {VALDRUNE_SCENE_REF(m_ATKtitleText), VALDRUNE_SCENE_REF(m_VITtitleText), VALDRUNE_SCENE_REF(m_HPText),
       VALDRUNE_SCENE_REF(m_MPText), VALDRUNE_SCENE_REF(m_ATKText), VALDRUNE_SCENE_REF(m_VITText)});
}

void MainStatusWindow::PUB_Open() {
  const boot::Caption captions[] = {{m_ATKtitleText, &m_ATKtitle}, {m_VITtitleText, &m_VITtitle}};
  boot::WriteCaptions(captions, store());
}

void MainStatusWindow::PUB_UpdateStatus(const platform::Slider& hp, const platform::Slider& mp, int atk,
                                        int vit, int matk, int mvit) {
  m_HPText->SetText(GaugeText(hp));
  m_MPText->SetText(GaugeText(mp));
  m_ATKText->SetText(WithBonus(atk, matk));
  m_VITText->SetText(WithBonus(vit, mvit));
}

}  // namespace player
