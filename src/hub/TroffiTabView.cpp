/*
 * Shows a stage-cleared banner by picking its text, starting both slides at once and playing the
 * sting. The slide out is scheduled up front with a delay, so no update method or state flag is
 * needed, and the two tween handles are kept only so that a new call can cancel them.
 */
#include "hub/TroffiTabView.hpp"

#include <string>

#include "boot/SaveReader.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"

namespace hub {

void TroffiTabView::Awake() {
  platform::RequireSceneReferences(*this, "TroffiTabView",
                                   {VALDRUNE_SCENE_REF(m_MesText),
                                    VALDRUNE_SCENE_REF(m_Sting),
                                    VALDRUNE_SCENE_REF(m_SE),
                                    {gameObject().GetComponent<platform::RectTransform>(), "its rectangle"}});
}

void TroffiTabView::PUB_View(int idx) {
  // With four banners, 7 reads as row 3 and -2 as row 0; the mismatch is logged and the banner
  // still shows.
  const int row = boot::SaveReader::Nearest(idx, {0, kBannerNum - 1});
  if (row != idx)
    log().Error("TroffiTabView: no banner " + std::to_string(idx) + "; banner " + std::to_string(row) +
                " shown");
  m_MesText->SetText(boot::Localized(m_Mes[static_cast<size_t>(row)], store()));
  // A second stage cleared while the banner shows starts it over rather than fighting the slides.
  m_In.Kill();
  // A pending slide out left alive would carry the new banner away early.
  m_Out.Kill();
  auto& rect = *gameObject().GetComponent<platform::RectTransform>();
  const float y = rect.anchoredPosition.y;
  m_In = platform::UiTweens::AnchorMove(*this, rect, platform::Vec2(kShownX, y), kSlide);
  // The slide in ends at 1 s, the banner rests until 3 s and is gone at 4 s.
  m_Out =
      platform::UiTweens::AnchorMove(*this, rect, platform::Vec2(kHiddenX, y), kSlide).SetDelay(kOutDelay);
  m_SE->PlayOneShot(*m_Sting);
}

}  // namespace hub
