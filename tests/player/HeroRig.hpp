#pragma once
// A small hero scene for the player tests: the hero tagged "Player" with its gauges, texts,
// direction lights, state-button images, examine button, banner and status window, as the
// scene builder wires them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "player/MainPlayerController.hpp"
#include "player/MainStatusWindow.hpp"
#include "support/TestWorld.hpp"

namespace herotest {

template <class T>
T& AddUi(platform::Scene& scene, const std::string& name, platform::GameObject* parent = nullptr) {
  platform::GameObject& o = scene.CreateObject(name, parent);
  o.AddComponent<platform::RectTransform>();
  return o.AddComponent<T>();
}

struct HeroRig {
  platform::GameObject* hero = nullptr;
  player::MainPlayerController* pc = nullptr;
  player::MainStatusWindow* status = nullptr;
  platform::GameObject* body = nullptr;
  platform::GameObject* texts = nullptr;

  // The texts the floating display shows now.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (platform::GameObject* label : texts->children())
      if (label->activeSelf()) out.push_back(label->GetComponent<platform::Text>()->text());
    return out;
  }
  bool Showing(const std::string& text) const {
    const auto shown = Shown();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }

  // `configure` runs inside the build scope, before the hero wakes.
  template <class F>
  void Build(testworld::TestWorld& tw, F&& configure) {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& statusObj = s.CreateObject("StatusWindow");
      status = &statusObj.AddComponent<player::MainStatusWindow>();
      status->m_ATKtitleText = &AddUi<platform::Text>(s, "AtkTitle", &statusObj);
      status->m_VITtitleText = &AddUi<platform::Text>(s, "VitTitle", &statusObj);
      status->m_HPText = &AddUi<platform::Text>(s, "StHP", &statusObj);
      status->m_MPText = &AddUi<platform::Text>(s, "StMP", &statusObj);
      status->m_ATKText = &AddUi<platform::Text>(s, "StATK", &statusObj);
      status->m_VITText = &AddUi<platform::Text>(s, "StVIT", &statusObj);

      hero = &s.CreateObject("Hero");
      hero->SetTag("Player");
      body = &s.CreateObject("PlayerBody", hero);
      pc = &hero->AddComponent<player::MainPlayerController>();
      texts = &s.CreateObject("FloatingTexts");
      texts->AddComponent<platform::RectTransform>();
      pc->m_FloatingText = &texts->AddComponent<platform::FloatingTextDisplay>();
      pc->m_HPGage = &AddUi<platform::Slider>(s, "HPGage");
      pc->m_MPGage = &AddUi<platform::Slider>(s, "MPGage");
      pc->m_EXPGage = &AddUi<platform::Image>(s, "EXPGage");
      pc->m_LVText = &AddUi<platform::Text>(s, "LVText");
      pc->m_HPText = &AddUi<platform::Text>(s, "HPText");
      pc->m_MPText = &AddUi<platform::Text>(s, "MPText");
      pc->m_GoldText = &AddUi<platform::Text>(s, "GoldText");
      pc->m_Runspeed = 6;
      pc->m_Havespeed = 4;
      for (size_t k = 0; k < pc->m_JoyDirectLight.size(); ++k)
        pc->m_JoyDirectLight[k] = &s.CreateObject("Light" + std::to_string(k));
      pc->m_AttackBtnImg = &AddUi<platform::Image>(s, "AttackBtn");
      pc->m_RunBtnImg = &AddUi<platform::Image>(s, "RunBtn");
      pc->m_ToolBtnImg = &AddUi<platform::Image>(s, "ToolBtn");
      pc->m_SerchBtn = &s.CreateObject("SerchBtn");
      pc->m_SerchBtn->SetActive(false);
      platform::GameObject& banner = s.CreateObject("StageName");
      banner.AddComponent<platform::RectTransform>();
      pc->m_StageNameCan = &banner.AddComponent<platform::CanvasGroup>();
      pc->m_StageNameCan->alpha = 0;
      pc->m_StageNameText = &AddUi<platform::Text>(s, "StageNameText", &banner);
      configure(s, *pc);
    });
  }
  template <class... None>
  void Build(testworld::TestWorld& tw) {
    Build(tw, [](platform::Scene&, player::MainPlayerController&) {});
  }
};

}  // namespace herotest
