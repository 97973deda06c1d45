/*
 * Checks the texts of the status window: captions chosen by the stored language on opening, and
 * values taken from the sliders and numbers passed in.
 */
#include "player/MainStatusWindow.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "player/HeroRig.hpp"

namespace {

TEST(StatusWindow, CaptionsFollowTheLanguage) {
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  rig.Build(tw);
  for (auto [lang, atk, vit] : {std::tuple{0, "攻撃力", "防御力"}, std::tuple{1, "ATK", "VIT"}}) {
    tw.store().SetInt(boot::keys::LANG, lang);
    rig.status->PUB_Open();
    EXPECT_EQ(rig.status->m_ATKtitleText->text(), atk);
    EXPECT_EQ(rig.status->m_VITtitleText->text(), vit);
  }
}

TEST(StatusWindow, ValuesComeFromTheGaugesAndShowTheBonusApart) {
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  rig.Build(tw);
  platform::Slider& hp = *rig.pc->m_HPGage;
  hp.maxValue = 75;
  hp.SetValueWithoutNotify(90);  // above a lowered maximum: shows the maximum
  // ATK arrives as a total with its bonus beside it, so 12 with a bonus of 2 is shown as 10(+2).
  rig.status->PUB_UpdateStatus(hp, *rig.pc->m_MPGage, 12, 3, 2, 0);
  EXPECT_EQ(rig.status->m_HPText->text(), "75 / 75");
  EXPECT_EQ(rig.status->m_ATKText->text(), "10(+2)");
  EXPECT_EQ(rig.status->m_VITText->text(), "3(+0)");
}

}  // namespace
