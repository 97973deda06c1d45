#pragma once
// The hero among a puzzle's surroundings, as the scene builder wires them: his stick's canvas is
// the HUD (with its canvas group), the camera brain on "DangeonCamera" follows the hero's own
// camera, a full-screen black image waits switched off, and the puzzle lives in an area the
// return orb switches off.
#include <gtest/gtest.h>

#include "platform/core/SaveStore.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/CameraBrain.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "player/HeroRig.hpp"

namespace puzzletest {

struct PuzzleRig {
  herotest::HeroRig hero;
  platform::GameObject* hud = nullptr;
  platform::CanvasGroup* hudGroup = nullptr;
  platform::CameraBrain* brain = nullptr;
  platform::VirtualCamera* follow = nullptr;
  platform::VirtualCamera* vcam = nullptr;  // the puzzle's camera, in the area
  platform::GameObject* black = nullptr;
  platform::GameObject* area = nullptr;

  // `configure` runs inside the build scope, after the surroundings and before anything wakes.
  template <class F>
  void Build(testworld::TestWorld& tw, F&& configure) {
    hero.Build(tw, [&](platform::Scene& s, player::MainPlayerController&) {
      hud = hero.stick->gameObject().parent();
      hudGroup = &hud->AddComponent<platform::CanvasGroup>();
      platform::GameObject& camera = s.CreateObject("DangeonCamera");
      brain = &camera.AddComponent<platform::CameraBrain>();
      follow = &s.CreateObject("PlayerFollowVC").AddComponent<platform::VirtualCamera>();
      follow->priority = 10;
      black = &herotest::AddUi<platform::Image>(s, "BlackFade").gameObject();
      black->GetComponent<platform::Image>()->color = platform::Color(0, 0, 0, 0);
      black->SetActive(false);
      area = &s.CreateObject("Area");
      vcam = &s.CreateObject("PuzzleVC", area).AddComponent<platform::VirtualCamera>();
      vcam->priority = 0;
      hero.ball->m_Area = {area};
      configure(s);
    });
    tw.StepFrames(1);
  }

  // A switch's trigger volume, as the scene gives each one.
  static platform::BoxCollider& SwitchVolume(platform::GameObject& button) {
    auto& box = button.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    return box;
  }
  platform::Collider& sword() const { return *hero.pc->m_swordCol; }
  platform::Collider& hammer() const { return *hero.pc->m_HammerCol; }

  bool InScene() const { return !hud->activeSelf() && vcam->priority == 50 && hero.pc->m_EventOn; }
};

// Everything a cut-scene borrows is back: the HUD shown and usable, the hero's camera driving the
// view with the usual blend, no black screen, the hero free and walking on the stick.
inline void ExpectPlayable(testworld::TestWorld& tw, PuzzleRig& rig) {
  EXPECT_TRUE(rig.hud->activeInHierarchy());
  EXPECT_FLOAT_EQ(rig.hudGroup->alpha, 1);
  EXPECT_TRUE(rig.hudGroup->interactable);
  EXPECT_EQ(rig.vcam->priority, 0);
  EXPECT_EQ(rig.hero.pc->m_Vcam->priority, 0);
  EXPECT_EQ(rig.brain->defaultBlend.style, platform::CameraBrain::BlendStyle::kEaseInOut);
  EXPECT_FALSE(rig.black->activeSelf());
  EXPECT_FALSE(rig.hero.pc->m_EventOn);
  EXPECT_TRUE(rig.hero.stick->isActiveAndEnabled());
  tw.StepFrames(1);
  EXPECT_EQ(rig.brain->ActiveVirtualCamera(), rig.follow);
  const platform::Vec3 before = rig.hero.hero->transform().position();
  tw.HoldStick(platform::Vec2(0, 1));
  tw.AdvanceSeconds(0.4f);
  tw.ReleaseStick();
  EXPECT_GT(glm::distance(rig.hero.hero->transform().position(), before), 0.5f) << "the hero walks";
}

}  // namespace puzzletest
