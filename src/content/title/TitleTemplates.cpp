/*
 * Supplies the recipes for two title overlays. Each function returns a lambda that fills a root
 * object when the template is run, so nothing is created by the call itself. Both recipes add
 * their fade component last, once the label is in place.
 */
#include "content/title/TitleTemplates.hpp"

#include "content/hud/HudWidgets.hpp"
#include "content/title/TitleWidgets.hpp"
#include "effects/CMN_FadeDestory.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content {

using platform::GameObject;
using platform::Vec2;

platform::Template LoadPanelTemplate(::effects::LoadPanelAnimation::FADE_TYPE fade) {
  // The fade kind is captured by value because the lambda is run after this call has returned.
  return [fade](GameObject& root) {
    platform::Scene& scene = root.scene();
    root.SetName("LoadPanel");
    root.AddComponent<platform::RectTransform>().Stretch();
    root.AddComponent<platform::Image>().color = platform::Color(0.03f, 0.05f, 0.13f, 1);
    root.AddComponent<platform::CanvasGroup>().blocksRaycasts =
        fade == ::effects::LoadPanelAnimation::FADE_IN;
    hud::Text(scene, "LoadMes", root, "", 40, hud::kWhite, Vec2(1, 0), Vec2(-60, 40), Vec2(380, 60));
    root.AddComponent<::effects::LoadPanelAnimation>().m_fade = fade;
  };
}

platform::Template OfflinePanelTemplate() {
  return [](GameObject& root) {
    root.SetName("OfflinePanel");
    auto& rect = root.AddComponent<platform::RectTransform>();
    rect.SetAnchor(Vec2(0.5f));
    rect.sizeDelta = Vec2(760, 96);
    rect.anchoredPosition = Vec2(0, -210);
    hud::MessagePlate(root, "OfflineMes", 40, hud::kPanel);
    root.AddComponent<::effects::CMN_FadeDestory>();
  };
}

}  // namespace content
