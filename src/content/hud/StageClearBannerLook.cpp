/*
 * Builds the stage-clear banner at the hidden x that TroffiTabView itself defines, then gives that
 * component its text, its clip and its sound player.
 */
#include "content/hud/StageClearBannerLook.hpp"

#include "content/audio/VictorySting.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/ui/Icons.hpp"
#include "hub/TroffiTabView.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {

using platform::Vec2;

hub::TroffiTabView& BuildStageClearBanner(platform::Scene& s, platform::GameObject& canvas) {
  constexpr Vec2 kSize{500, 150};
  // Right of the middle, clear of the mini map above and the state buttons below.
  platform::GameObject& banner =
      hud::Panel(s, "TroffiTabView", canvas, Vec2(1, 0.45f), Vec2(hub::TroffiTabView::kHiddenX, 0), kSize);
  banner.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
  banner.GetComponent<platform::Image>()->raycastTarget = false;
  platform::Image& trophy = hud::Box(s, "Trophy", banner, Vec2(0, 0.5f), Vec2(70, 0), Vec2(96), hud::kWhite);
  trophy.rectTransform().pivot = Vec2(0.5f);
  trophy.sprite = &ui::Icons::Of(s.world()).Get(ui::Icon::kStar);
  trophy.raycastTarget = false;
  auto& view = banner.AddComponent<hub::TroffiTabView>();
  // The text starts at x 130, past the trophy, which ends at 70 + 96 / 2 = 118. Taking 150 off the
  // width leaves 20 free on the right, and 20 off the height leaves 10 above and below.
  view.m_MesText = &hud::Text(s, "MesText", banner, "", 36, hud::kWhite, Vec2(0, 1), Vec2(130, -10),
                              Vec2(kSize.x - 150, kSize.y - 20));
  view.m_MesText->bestFit = true;
  view.m_MesText->minSize = 18;
  view.m_MesText->maxSize = 36;
  view.m_Sting = &VictoryStingClip(s.world());
  platform::GameObject* se = s.Find("SEAudio");
  // A scene without "SEAudio" leaves m_SE null and the banner is still built.
  view.m_SE = se ? se->GetComponent<platform::SoundPlayer>() : nullptr;
  return view;
}

}  // namespace content
