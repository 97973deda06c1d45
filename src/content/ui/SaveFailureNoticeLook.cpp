/*
 * Describes the save failure notice as a template, a function that fills in whatever root object
 * it is given, and hands it to a component in the scene. Adding the notice to a scene thus builds
 * only an anchor, not the plate itself.
 */
#include "content/ui/SaveFailureNoticeLook.hpp"

#include "boot/SaveFailureNotice.hpp"
#include "content/hud/HudWidgets.hpp"
#include "effects/CMN_DestoryObject.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content::ui {

using platform::GameObject;
using platform::Vec2;

platform::Template SaveFailureNoticeTemplate() {
  return [](GameObject& root) {
    root.SetName("SaveFailureNotice");
    root.AddComponent<platform::RectTransform>().Place(Vec2(0.5f, 1), Vec2(0, -30), Vec2(720, 130));
    hud::MessagePlate(root, "SaveFailureMes", 32, hud::kDark);
    root.AddComponent<::effects::CMN_DestoryObject>().m_DestoryTime = 6;
  };
}

void AddSaveFailureNotice(platform::Scene& scene, GameObject& canvas) {
  GameObject& anchor = scene.CreateObject("SaveFailureAnchor", &canvas);
  // Covers the whole canvas, so the anchor's top middle is the screen's.
  anchor.AddComponent<platform::RectTransform>().Stretch();
  auto& notice = anchor.AddComponent<boot::SaveFailureNotice>();
  notice.m_Notice = SaveFailureNoticeTemplate();
  notice.m_Anchor = &anchor;
}

}  // namespace content::ui
