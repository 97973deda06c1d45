#include "content/ui/SaveFailureNoticeLook.hpp"

#include "boot/SaveFailureNotice.hpp"
#include "content/hud/HudWidgets.hpp"
#include "effects/CMN_DestoryObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace content::ui {

using platform::GameObject;
using platform::Vec2;

platform::Template SaveFailureNoticeTemplate() {
  return [](GameObject& root) {
    platform::Scene& scene = root.scene();
    root.SetName("SaveFailureNotice");
    root.AddComponent<platform::RectTransform>().Place(Vec2(0.5f, 1), Vec2(0, -30), Vec2(760, 130));
    auto& img = root.AddComponent<platform::Image>();
    img.sprite = &platform::UiSystem::Of(scene.world()).sprites().panel();
    img.type = platform::Image::Type::kSliced;
    img.color = hud::kDark;
    img.raycastTarget = false;
    root.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;
    platform::Text& label = hud::Label(scene, "SaveFailureMes", root, "", 32, hud::kGold);
    label.gameObject().GetComponent<platform::RectTransform>()->Stretch();
    root.AddComponent<::effects::CMN_DestoryObject>().m_DestoryTime = 6;
  };
}

void AddSaveFailureNotice(platform::Scene& scene, GameObject& canvas) {
  GameObject& anchor = scene.CreateObject("SaveFailureAnchor", &canvas);
  anchor.AddComponent<platform::RectTransform>().Stretch();
  auto& notice = anchor.AddComponent<boot::SaveFailureNotice>();
  notice.m_Notice = SaveFailureNoticeTemplate();
  notice.m_Anchor = &anchor;
}

}  // namespace content::ui
