// The sounds of the scene "Main": button clicks, the level-up fanfare and the coin, as the silent audio
// records them.
#include <gtest/gtest.h>

#include <algorithm>

#include "boot/SaveKeys.hpp"
#include "content/audio/SoundBank.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/services/Device.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestDevice.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::Sound;
using platform::PlayRecord;

// Counts sounds from the records of the silent backend after button presses and calls on the hero.
// SetUp stores this volume before it builds the scene, so that the scene's sounds start out with
// it. A start counts only if event, clip and volume all match, so a sound at another volume is
// taken as not played. The tests do not clear the records, so they compare with an earlier count
// or expect running totals.
constexpr float kStoredSE = 0.25f;

class MainSound : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.store().SetFloat(boot::keys::SE, kStoredSE);
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    tw.AdvanceSeconds(0.5f);
  }
  const platform::AudioClip& Clip(Sound sound) { return content::SoundBank::Of(tw.world()).Clip(sound); }
  // Starts of `sound` at the stored volume.
  long Starts(Sound sound) {
    const auto& records = silent().records();
    return std::count_if(records.begin(), records.end(), [&](const PlayRecord& r) {
      // Clips are told apart by address, and 0.25 is exact in a float, so the volume can be
      // compared with ==.
      return r.event == PlayRecord::Event::kStart && r.clip == &Clip(sound) && r.volume == kStoredSE;
    });
  }
  platform::SilentAudioBackend& silent() {
    // The cast to a reference throws std::bad_cast if the world runs another backend, so the test
    // fails instead of counting nothing.
    return dynamic_cast<platform::SilentAudioBackend&>(platform::Audio::Of(tw.world()).backend());
  }
  void LevelUp() {
    // Pays what PUB_GetNextEXP asks for, so one call raises the hero by one level: to 2, then to 3
    // in the test below.
    pc->PUB_UpdateEXP(pc->PUB_GetNextEXP(), 0);
    tw.AdvanceSeconds(0.5f);
  }

  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
};

TEST_F(MainSound, EveryButtonOfTheHudAndTheWindowsClicksOnce) {
  pc->m_SerchBtn->SetActive(true);
  for (int tool = 1; tool < 4; ++tool) tw.store().SetInt(boot::keys::Tool(tool), 1);  // listed when found
  // In an order that opens each window before its buttons.
  const char* buttons[] = {"AttackBtn",        "RunBtn",
                           "ToolBtn",          "HammerBtn",
                           "AxeBtn",           "BowBtn",
                           "ItemBtn",          "SerchBtn",
                           "MapZoomIn",        "MapZoomOut",
                           "MenuBtn",          "MedalEntry",
                           "MedalHelpBtn",     "MedalHelpWindowClose",
                           "SetBtn",           "OutBtn",
                           "MedalWindowClose", "MenuBtn",
                           "StatusEntry",      "StatusWindowClose",
                           "MenuBtn",          "LogEntry",
                           "LogWindowClose",   "MenuBtn",
                           "MenuWindowClose"};
  ASSERT_NE(tw.scene().FindWithTag("SEAudio"), nullptr);
  for (const char* button : buttons) {
    SCOPED_TRACE(button);
    const long before = Starts(Sound::kClick);
    tw.PressButton(button);
    // Exactly one more, not at least one: a click started by two players would count twice and
    // fail.
    EXPECT_EQ(Starts(Sound::kClick), before + 1);
    tw.StepFrames(1);
  }
}

TEST_F(MainSound, EachLevelUpPlaysTheColumnAtTheFeetAndItsFanfare) {
  platform::ParticleSystem* column = pc->m_LevelUpEF;
  ASSERT_NE(column, nullptr);
  EXPECT_FALSE(column->IsAlive());
  EXPECT_EQ(Starts(Sound::kLevelUp), 0);
  EXPECT_LT(column->transform().position().y, pc->transform().position().y);

  LevelUp();
  EXPECT_EQ(pc->m_LV, 2);
  EXPECT_TRUE(column->IsPlaying());
  EXPECT_TRUE(column->gameObject().FindChild("Glow")->GetComponent<platform::ParticleSystem>()->IsPlaying());
  EXPECT_EQ(Starts(Sound::kLevelUp), 1);

  tw.AdvanceSeconds(3);  // the column dies out but stays for the next level
  // Fatal, because with a column still alive the IsPlaying check below would not prove a restart.
  ASSERT_FALSE(column->IsAlive());
  LevelUp();
  EXPECT_EQ(pc->m_LV, 3);
  EXPECT_TRUE(column->IsPlaying());
  EXPECT_EQ(Starts(Sound::kLevelUp), 2);
}

// The hero's own sounds follow the stored SE volume like every other effect.
TEST_F(MainSound, GoldGainedChinksAtTheStoredVolumeAndNothingGainedIsSilent) {
  pc->PUB_UpdateGold(0);
  EXPECT_EQ(Starts(Sound::kCoin), 0);
  pc->PUB_UpdateEXP(1, 12);  // a monster's payout
  // One start for 12 gold: the coin sounds once for the gain, not once for each piece.
  EXPECT_EQ(Starts(Sound::kCoin), 1);
  pc->PUB_UpdateGold(-5);
  // The total stays at 1, so losing gold makes no coin sound either.
  EXPECT_EQ(Starts(Sound::kCoin), 1);
}

}  // namespace
