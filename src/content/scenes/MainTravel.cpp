#include "content/scenes/MainTravel.hpp"

#include "content/audio/MusicBank.hpp"
#include "content/models/MeshPart.hpp"
#include "dungeon/BaseGateController.hpp"
#include "effects/CMN_DestoryObject.hpp"
#include "effects/CMN_FadeYoyo.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using platform::Vec4;

// Rings of pale light turning over the gate's dais, the colours of the hub's gate: the way home.
void BuildPortal(Scene& s, GameObject& spot) {
  const struct {
    float radius, height, seconds;
    Vec4 color;
  } rings[] = {{1.5f, 0.6f, 6, {0.45f, 0.75f, 1, 1}},
               {1.1f, 1.3f, -4, {0.75f, 0.9f, 1, 1}},
               {0.7f, 2.0f, 3, {1, 1, 1, 1}}};
  for (const auto& ring : rings) {
    platform::MeshRenderer& r =
        MeshPart(s, "PortalRing", platform::primitives::Torus(ring.radius, 0.07f, 24, 4), ring.color,
                 Vec3(0, ring.height, 0), &spot);
    r.material.emissive = Vec3(ring.color) * 0.8f;
    r.castShadows = false;
    platform::Tweens::Of(s.world())
        .LocalRotate(r, r.transform(), Vec3(0, ring.seconds > 0 ? 360 : -360, 0), std::abs(ring.seconds))
        .SetEase(platform::Ease::kLinear)
        .SetLoops(platform::TweenDesc::kEndless, platform::LoopType::kRestart);
  }
}

void ExamineVolume(GameObject& gate) {
  gate.SetTag("BaseGate");
  auto& box = gate.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = Vec3(3.4f, 3, 3.4f);
  box.center = Vec3(0, 1.5f, 0);
}

}  // namespace

platform::Template FadeInOut() {
  return [](GameObject& root) {
    auto& rect = root.AddComponent<platform::RectTransform>();
    rect.Stretch();
    root.AddComponent<platform::CanvasGroup>().alpha = 0;
    root.AddComponent<platform::Image>().color = platform::Color(0, 0, 0, 1);
    auto& fade = root.AddComponent<::effects::CMN_FadeYoyo>();
    fade.m_EndAlpha = 1;
    fade.m_FadeTime = 0.7f;
    root.AddComponent<::effects::CMN_DestoryObject>().m_DestoryTime = 1.4f;
  };
}

dungeon::BaseGateController& BuildExitGate(Scene& s, const TravelRefs& r, GameObject& area,
                                           GameObject& spot) {
  BuildPortal(s, spot);
  GameObject& gate = s.CreateObject("ExitGate", &spot);
  ExamineVolume(gate);
  auto& controller = gate.AddComponent<dungeon::BaseGateController>();
  controller.m_FadeInOutImg = FadeInOut();
  controller.m_LoadTra = &r.hudRoot->transform();
  controller.m_BaseArea = r.hubArea;
  controller.m_NowArea = &area;
  controller.m_move = r.hubArrival;
  controller.m_audio = r.music;
  controller.m_BaseBGM = &MusicBank::Of(s.world()).Clip(Music::kHub);
  controller.m_MapArrow = r.mapArrow;
  return controller;
}

}  // namespace content
