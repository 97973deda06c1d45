/*
 * Runs the effect components in a simulated world and checks what a player would notice: alpha,
 * position, text and whether the object still exists. A test attaches components inside a Build
 * callback, moves the clock by hand and samples around the moment of change. Objects that remove
 * themselves are held by Ref, which tests false once they are gone. Tween counts come from the
 * world's tween service and show whether an effect cleaned up after itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/CMN_DestoryObject.hpp"
#include "effects/CMN_FadeDestory.hpp"
#include "effects/CMN_FadeUpOneTime.hpp"
#include "effects/CMN_FadeUpYoyo.hpp"
#include "effects/CMN_FadeYoyo.hpp"
#include "effects/CameraRig.hpp"
#include "effects/LoadPanelAnimation.hpp"
#include "effects/Quit.hpp"
#include "platform/services/Device.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using effects::LoadPanelAnimation;
using platform::CanvasGroup;
using platform::GameObject;
using platform::Ref;

// A UI object with its rectangle and canvas group, as the effect templates make them.
GameObject& MakeUiObject(testworld::TestWorld& w, const char* name) {
  GameObject& o = w.scene().CreateObject(name);
  o.AddComponent<platform::RectTransform>();
  o.AddComponent<CanvasGroup>();
  return o;
}

// The LoadMes child gets its text before the animation is attached, and the kind is assigned while
// the Build callback still runs, so both are in place when the clock first moves.
GameObject& MakeLoadPanel(testworld::TestWorld& w, LoadPanelAnimation::FADE_TYPE fade) {
  GameObject* panel = nullptr;
  w.Build([&](platform::Scene& scene) {
    panel = &MakeUiObject(w, "Fade");
    scene.CreateObject("LoadMes", panel).AddComponent<platform::Text>();
    panel->AddComponent<LoadPanelAnimation>().m_fade = fade;
  });
  return *panel;
}

class EffectsTest : public ::testing::Test {
 protected:
  GameObject& UiObject(const char* name) { return MakeUiObject(tw, name); }
  GameObject& LoadPanel(LoadPanelAnimation::FADE_TYPE fade) { return MakeLoadPanel(tw, fade); }
  // Dereferences without a check, so where the object may already be gone the Ref has to be tested
  // first.
  static float Alpha(const Ref<GameObject>& o) { return o->GetComponent<CanvasGroup>()->alpha; }
  // Counts tweens in the fixture's own world, not in a world that a test creates locally.
  int ActiveTweens() { return platform::Tweens::Of(tw.world()).ActiveCount(); }

  testworld::TestWorld tw;
};

// The samples bracket each removal. A fade-out panel is opaque through 2 s, clear at 3 s, still
// present at 3.08 s and gone by 3.12 s; the in-and-out kind goes between 2.58 s and 2.62 s. A
// fade-in panel stays, hence its late sample at 10 s.
TEST_F(EffectsTest, LoadPanelFadesAndRemovesItselfByKind) {
  struct Sample {
    float at;     // seconds after creation
    float alpha;  // -1: the panel is gone
  };
  struct Case {
    LoadPanelAnimation::FADE_TYPE fade;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {LoadPanelAnimation::FADE_IN, {{0, 0}, {1.0f, 1}, {10, 1}}},
      {LoadPanelAnimation::FADE_OUT, {{0, 1}, {1.0f, 1}, {2.0f, 1}, {3.0f, 0}, {3.08f, 0}, {3.12f, -1}}},
      {LoadPanelAnimation::FADE_IN_OUT, {{0, 0}, {0.5f, 1}, {1.5f, 1}, {2.0f, 0}, {2.58f, 0}, {2.62f, -1}}},
  };
  for (const Case& c : cases) {
    // A new world for each kind keeps the previous panel and its tweens out of this case's timing.
    testworld::TestWorld w;
    Ref<GameObject> panel(&MakeLoadPanel(w, c.fade));
    float now = 0;
    for (const Sample& s : c.samples) {
      // Sample times count from creation but the clock moves by differences: going from 0.5 to 1.5
      // advances 1.0 s.
      w.AdvanceSeconds(s.at - now);
      now = s.at;
      if (s.alpha < 0) {
        EXPECT_FALSE(panel) << "kind " << c.fade << " at " << s.at;
      } else {
        // Alpha would dereference an empty Ref, so a panel gone too soon has to end the test here.
        ASSERT_TRUE(panel) << "kind " << c.fade << " at " << s.at;
        EXPECT_NEAR(Alpha(panel), s.alpha, 1e-4f) << "kind " << c.fade << " at " << s.at;
      }
    }
  }
}

TEST_F(EffectsTest, LoadingTextGrowsADotEveryFifthOfASecondAndWraps) {
  GameObject& panel = LoadPanel(LoadPanelAnimation::FADE_IN);
  const auto* text = panel.FindChild("LoadMes")->GetComponent<platform::Text>();
  // Each 0.2 s must land on the next form, and the second cycle shows the step from the last form
  // back to the first. The length stays 15 throughout, so a new dot must not lengthen the string.
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (size_t i = 0; i < LoadPanelAnimation::m_load_str.size(); ++i) {
      tw.AdvanceSeconds(0.2f);
      EXPECT_EQ(text->text(), LoadPanelAnimation::m_load_str[i]) << "cycle " << cycle << " form " << i;
      EXPECT_EQ(text->text().size(), 15u);
    }
  }
}

TEST_F(EffectsTest, DestoryObjectRemovesItsObjectAfterItsTime) {
  // For 3.0 s the object must exist at 2.96 s and be gone at 3.02 s; for 0.5 s the limits are 0.46
  // s and 0.52 s.
  for (const float seconds : {3.0f, 0.5f}) {
    Ref<GameObject> notice;
    tw.Build([&](platform::Scene& scene) {
      notice = &scene.CreateObject("Notice");
      notice->AddComponent<effects::CMN_DestoryObject>().m_DestoryTime = seconds;
    });
    tw.AdvanceSeconds(seconds - 0.04f);
    EXPECT_TRUE(notice) << seconds;
    tw.AdvanceSeconds(0.06f);
    EXPECT_FALSE(notice) << seconds;
  }
}

TEST_F(EffectsTest, FadeDestoryShowsFadesAndGoes) {
  Ref<GameObject> notice;
  tw.Build([&](platform::Scene&) {
    notice = &UiObject("Notice");
    notice->AddComponent<effects::CMN_FadeDestory>();
  });
  // Opaque at 2 s and clear at 3 s, yet the object lingers: it exists at 3.46 s and is gone at
  // 3.52 s.
  tw.AdvanceSeconds(2.0f);
  EXPECT_FLOAT_EQ(Alpha(notice), 1);
  tw.AdvanceSeconds(1.0f);
  EXPECT_NEAR(Alpha(notice), 0, 1e-4f);
  tw.AdvanceSeconds(0.46f);
  EXPECT_TRUE(notice);
  tw.AdvanceSeconds(0.06f);
  EXPECT_FALSE(notice);
}

TEST_F(EffectsTest, FadeUpOneTimeReplaysFromItsStartEachTimeItIsEnabled) {
  GameObject* label = nullptr;
  tw.Build([&](platform::Scene&) {
    label = &UiObject("Label");
    // A start away from the origin shows that the rise is relative: 10 plus 180 gives the 190
    // expected below.
    label->GetComponent<platform::RectTransform>()->anchoredPosition = {40, 10};
    label->GetComponent<CanvasGroup>()->alpha = 0;
    label->AddComponent<effects::CMN_FadeUpOneTime>();
  });
  auto* rect = label->GetComponent<platform::RectTransform>();
  // The second round catches a replay that begins where the last one ended, which would climb from
  // 190 to 370.
  for (int showing = 0; showing < 2; ++showing) {
    tw.AdvanceSeconds(0.5f);
    EXPECT_GT(rect->localPosition().y, 10) << showing;
    EXPECT_GT(label->GetComponent<CanvasGroup>()->alpha, 0) << showing;
    tw.AdvanceSeconds(0.5f);
    EXPECT_NEAR(rect->localPosition().y, 190, 1e-3f) << showing;
    EXPECT_NEAR(label->GetComponent<CanvasGroup>()->alpha, 1, 1e-4f) << showing;
    tw.AdvanceSeconds(0.12f);
    EXPECT_FALSE(label->activeSelf()) << showing;  // disabled itself after 1.1 s
    EXPECT_FLOAT_EQ(rect->localPosition().x, 40);
    EXPECT_FLOAT_EQ(rect->localPosition().y, 10);  // back where it was created
    EXPECT_FLOAT_EQ(label->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(ActiveTweens(), 0);
    label->SetActive(true);
  }
}

TEST_F(EffectsTest, FadeUpOneTimeDisabledEarlyDoesNotCutTheNextShowingShort) {
  GameObject* label = nullptr;
  tw.Build([&](platform::Scene&) {
    label = &UiObject("Label");
    label->AddComponent<effects::CMN_FadeUpOneTime>();
  });
  // A timer left over from the first showing would fire 1.1 s after creation, only 0.5 s into the
  // second one. So the label must still be active 0.6 s into the second showing and go off by 1.12
  // s.
  tw.AdvanceSeconds(0.6f);
  label->SetActive(false);
  label->SetActive(true);
  tw.AdvanceSeconds(0.6f);  // the first showing's 1.1 s has passed
  EXPECT_TRUE(label->activeSelf());
  tw.AdvanceSeconds(0.52f);
  EXPECT_FALSE(label->activeSelf());
}

TEST_F(EffectsTest, FadeUpYoyoRestartsEndlesslyUntilDisabled) {
  GameObject* label = nullptr;
  tw.Build([&](platform::Scene&) {
    label = &UiObject("Label");
    label->AddComponent<effects::CMN_FadeUpYoyo>();
  });
  auto* rect = label->GetComponent<platform::RectTransform>();
  // One rise takes about a second: 0.98 s is just short of the top, and 1.08 s is early in the
  // next rise.
  tw.AdvanceSeconds(0.98f);
  const float nearTop = rect->localPosition().y;
  tw.AdvanceSeconds(0.1f);
  EXPECT_LT(rect->localPosition().y, nearTop);  // started again from the bottom
  EXPECT_TRUE(label->activeSelf());
  tw.AdvanceSeconds(5.0f);
  EXPECT_TRUE(label->activeSelf());
  // Still two tweens after about six seconds, so restarting must not pile up new ones.
  EXPECT_EQ(ActiveTweens(), 2);
  label->SetActive(false);
  EXPECT_EQ(ActiveTweens(), 0);
  EXPECT_FLOAT_EQ(rect->localPosition().y, 0);
  EXPECT_FLOAT_EQ(label->GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(EffectsTest, FadeYoyoBlinksThereAndBack) {
  Ref<GameObject> prompt;
  tw.Build([&](platform::Scene&) {
    prompt = &UiObject("Prompt");
    auto& blink = prompt->AddComponent<effects::CMN_FadeYoyo>();
    blink.m_EndAlpha = 0.2f;
  });
  // Each leg takes half a second, so the samples fall on the turning points at 0.5, 1.0, 1.5 and
  // 2.0 s.
  const float expected[] = {0.2f, 1.0f, 0.2f, 1.0f};
  for (float alpha : expected) {
    tw.AdvanceSeconds(0.5f);
    EXPECT_NEAR(Alpha(prompt), alpha, 1e-4f);
  }
}

TEST_F(EffectsTest, DestroyingAnEffectMidTweenLeavesNoTweenBehind) {
  using Add = void (*)(GameObject&);
  // Lambdas without captures convert to plain function pointers, which lets one table hold them.
  const Add adds[] = {
      [](GameObject& o) { o.AddComponent<effects::CMN_FadeDestory>(); },
      [](GameObject& o) { o.AddComponent<effects::CMN_FadeYoyo>(); },
      [](GameObject& o) { o.AddComponent<effects::CMN_FadeUpOneTime>(); },
      [](GameObject& o) { o.AddComponent<effects::CMN_FadeUpYoyo>(); },
      [](GameObject& o) {
        o.scene().CreateObject("LoadMes", &o).AddComponent<platform::Text>();
        o.AddComponent<LoadPanelAnimation>().m_fade = LoadPanelAnimation::FADE_IN_OUT;
      },
  };
  for (size_t i = 0; i < std::size(adds); ++i) {
    GameObject* o = nullptr;
    tw.Build([&](platform::Scene&) { adds[i](*(o = &UiObject("Effect"))); });
    tw.AdvanceSeconds(0.3f);
    // Proves that the effect is caught mid-tween; without this, the zero expected after the
    // destruction could hold trivially.
    EXPECT_GT(ActiveTweens(), 0) << i;
    tw.scene().Destroy(*o);
    tw.StepFrames(1);
    EXPECT_EQ(ActiveTweens(), 0) << i;
  }
}

TEST_F(EffectsTest, QuitClosesTheGameWhenTheBackKeyGoesDown) {
  testworld::TestDevice& device = tw.device();
  tw.Build([](platform::Scene& scene) { scene.CreateObject("Quit").AddComponent<effects::Quit>(); });
  // Frames without the key come first, to show that the component does not ask to quit by itself.
  tw.StepFrames(3);
  EXPECT_FALSE(device.quitRequested);
  device.backKey = true;
  tw.StepFrames(1);
  EXPECT_TRUE(device.quitRequested);
}

TEST_F(EffectsTest, CameraRigTrailsThePlayerWithoutOvershooting) {
  GameObject* rig = nullptr;
  GameObject* player = nullptr;
  tw.Build([&](platform::Scene& scene) {
    player = &scene.CreateObject("Hero");
    player->SetTag("Player");
    player->transform().SetPosition({10, 0, 0});
    rig = &scene.CreateObject("Rig");
    rig->AddComponent<effects::CameraRig>();
  });
  float last = 0;
  // Checking each frame catches a step backwards or past 10 that a check of the final position
  // would miss.
  for (int i = 0; i < 50; ++i) {
    tw.StepFrames(1);
    const float x = rig->transform().position().x;
    EXPECT_GE(x, last);
    EXPECT_LE(x, 10.0f);
    last = x;
  }
  EXPECT_NEAR(last, 10.0f, 0.05f);  // a second is five smoothing times
}

// A teleport (a gate, the return orb) must not sweep the view across the world behind the fade.
TEST_F(EffectsTest, CameraRigMeetsATeleportedPlayerAtOnce) {
  GameObject* rig = nullptr;
  GameObject* player = nullptr;
  tw.Build([&](platform::Scene& scene) {
    player = &scene.CreateObject("Hero");
    player->SetTag("Player");
    rig = &scene.CreateObject("Rig");
    rig->AddComponent<effects::CameraRig>();
  });
  tw.StepFrames(5);
  // A jump of 400 units must be matched exactly within one frame, while the step of 1 unit further
  // down must leave the rig lagging. The limit between the two behaviours therefore has to lie
  // between those distances.
  player->transform().SetPosition({400, 0, 3});
  tw.StepFrames(1);
  EXPECT_EQ(rig->transform().position(), platform::Vec3(400, 0, 3));
  player->transform().SetPosition({401, 0, 3});  // walking on: smooth again
  tw.StepFrames(1);
  EXPECT_LT(rig->transform().position().x, 401.0f);
}

}  // namespace
