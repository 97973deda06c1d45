/*
 * Tests the banner that announces a cleared stage: its slide in, rest and slide out, the text for
 * each stage and language, and a second call during the rest. The rig builds the banner under a
 * canvas at its hidden position, and the tests call PUB_View, advance the clock and read the
 * horizontal anchor. An x of 250 is fully out and -250 fully in.
 */
#include "hub/TroffiTabView.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "boot/SaveKeys.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundPlayer.hpp"
#include "player/HeroRig.hpp"

namespace {

struct BannerRig {
  hub::TroffiTabView* view = nullptr;
  platform::RectTransform* rect = nullptr;
  // Silent samples, enough for the view to have a clip to play. The view keeps a pointer to this
  // member, so the rig must not be moved after Build.
  platform::AudioClip sting{1, "Sting", std::vector<float>(64, 0.0f)};

  void Build(testworld::TestWorld& tw) {
    tw.Build([&](platform::Scene& s) {
      platform::GameObject& canvas = s.CreateObject("HUD");
      canvas.AddComponent<platform::Canvas>();
      platform::GameObject& banner = s.CreateObject("TroffiTabView", &canvas);
      rect = &banner.AddComponent<platform::RectTransform>();
      rect->anchoredPosition = platform::Vec2(hub::TroffiTabView::kHiddenX, 40);
      view = &banner.AddComponent<hub::TroffiTabView>();
      view->m_MesText = &herotest::AddUi<platform::Text>(s, "MesText", &banner);
      view->m_Sting = &sting;
      view->m_SE = &s.CreateObject("SEAudio").AddComponent<platform::SoundPlayer>();
    });
  }
  float X() const { return rect->anchoredPosition.x; }
};

TEST(StageClearBanner, SlidesInOverASecondRestsAndSlidesOutBetweenThreeAndFourSeconds) {
  testworld::TestWorld tw;
  BannerRig rig;
  rig.Build(tw);
  rig.view->PUB_View(0);
  // Sampled times after the call are 0.5, 1.02, 2.98, 3.48 and 4.02 s. The checks at rest sit just
  // inside the limits of 1, 3 and 4 s, so frame rounding cannot decide them.
  tw.AdvanceSeconds(0.5f);
  EXPECT_LT(rig.X(), 250.0f);
  EXPECT_GT(rig.X(), -250.0f);
  tw.AdvanceSeconds(0.52f);
  EXPECT_FLOAT_EQ(rig.X(), -250.0f);
  tw.AdvanceSeconds(1.96f);  // 2.98 s after the call
  EXPECT_FLOAT_EQ(rig.X(), -250.0f);
  tw.AdvanceSeconds(0.5f);
  EXPECT_GT(rig.X(), -250.0f);
  EXPECT_LT(rig.X(), 250.0f);
  tw.AdvanceSeconds(0.54f);
  EXPECT_FLOAT_EQ(rig.X(), 250.0f);
  EXPECT_FLOAT_EQ(rig.rect->anchoredPosition.y, 40.0f);
}

TEST(StageClearBanner, ShowsTheClearedStageInTheStoredLanguage) {
  const struct {
    int lang, idx;
    const char* text;
  } cases[] = {{1, 0, "I cleared the <color=yellow>Reradod Ovezad</color>!"},
               {0, 1, "<color=yellow>クレーバー砂漠</color>をクリアしました!"},
               {1, 2, "I cleared the <color=yellow>Mastiff Castle</color>!"},
               {0, 3, "<color=yellow>常闇の祭壇</color>をクリアしました!"},
               {1, 7, "I cleared the <color=yellow>Everlasting Darkness</color>!"},
               {1, -1, "I cleared the <color=yellow>Reradod Ovezad</color>!"}};
  // A fresh world per case keeps the stored language and the banner's state from leaking into the
  // next. The index -1 must give the same stage as index 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idx);
    testworld::TestWorld tw;
    tw.store().SetInt(boot::keys::LANG, c.lang);
    BannerRig rig;
    rig.Build(tw);
    rig.view->PUB_View(c.idx);
    EXPECT_EQ(rig.view->m_MesText->text(), c.text);
  }
}

// A second stage cleared while the banner rests: it stays in for the full rest again.
TEST(StageClearBanner, ASecondCallWhileShownStartsTheRestOver) {
  testworld::TestWorld tw;
  BannerRig rig;
  rig.Build(tw);
  rig.view->PUB_View(0);
  tw.AdvanceSeconds(2.5f);
  rig.view->PUB_View(1);
  // This is 5.4 s after the first call, when the first run would long have slid out, but 2.9 s
  // after the second. The next step reaches 4.1 s after the second call, past its slide out.
  tw.AdvanceSeconds(2.9f);
  EXPECT_FLOAT_EQ(rig.X(), -250.0f);
  tw.AdvanceSeconds(1.2f);
  EXPECT_FLOAT_EQ(rig.X(), 250.0f);
}

}  // namespace
