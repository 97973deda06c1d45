// The examine sensor with more than one examine volume in reach.
#include "player/PlayerEventSenser.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "player/HeroRig.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::Vec3;
using player::MainPlayerController;

class ExamineVolumes : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Build(tw, [&](platform::Scene& s, MainPlayerController&) {
      platform::GameObject& sensor = s.CreateObject("EventSenser", rig.hero);
      auto& volume = sensor.AddComponent<platform::SphereCollider>();
      volume.isTrigger = true;
      volume.radius = 1.2f;
      sensor.AddComponent<player::PlayerEventSenser>();
      chest = &Volume(s, "Chest");
      door = &Volume(s, "Door");
      pool = &Volume(s, "Water");  // offered to the hero, but no examine target
    });
    tw.StepFrames(1);
  }
  platform::GameObject& Volume(platform::Scene& s, const std::string& tag) {
    platform::GameObject& o = s.CreateObject(tag + "Volume");
    o.SetTag(tag);
    o.AddComponent<platform::BoxCollider>().isTrigger = true;
    o.transform().SetPosition(kAway);
    return o;
  }
  // Next to the hero, inside his sensor (one step of physics to notice).
  void Bring(platform::GameObject& volume, float x) {
    volume.transform().SetPosition(Hero() + Vec3(x, 0, 0));
    tw.StepFrames(1);
  }
  void TakeAway(platform::GameObject& volume) {
    volume.transform().SetPosition(kAway);
    tw.StepFrames(1);
  }
  Vec3 Hero() { return rig.hero->transform().position(); }
  platform::GameObject* Target() { return rig.pc->m_SerchObj.Get(); }
  bool ButtonShown() { return rig.pc->m_SerchBtn->activeSelf(); }

  static constexpr Vec3 kAway{0, 0, 60};
  testworld::TestWorld tw;
  herotest::HeroRig rig;
  platform::GameObject* chest = nullptr;
  platform::GameObject* door = nullptr;
  platform::GameObject* pool = nullptr;
};

TEST_F(ExamineVolumes, LeavingAnotherVolumeNoLongerClearsTheTarget) {
  Bring(*chest, 0.8f);
  Bring(*pool, 0);
  Bring(*door, -0.8f);
  ASSERT_EQ(Target(), door);  // the latest entry is the target
  TakeAway(*chest);
  TakeAway(*pool);
  EXPECT_EQ(Target(), door);
  EXPECT_EQ(rig.pc->m_Serch, MainPlayerController::DOOR);
  EXPECT_TRUE(ButtonShown());
}

TEST_F(ExamineVolumes, LeavingTheTargetsVolumeHandsTheTargetToTheOneStillInReach) {
  Bring(*chest, 0.8f);
  Bring(*door, -0.8f);
  Bring(*pool, 0);  // entered last, but no examine target: the door stays the target
  ASSERT_EQ(Target(), door);
  TakeAway(*door);
  EXPECT_EQ(Target(), chest);
  EXPECT_EQ(rig.pc->m_Serch, MainPlayerController::CHEST);
  EXPECT_TRUE(ButtonShown());
  TakeAway(*chest);
  EXPECT_EQ(Target(), nullptr);
  EXPECT_FALSE(ButtonShown());
}

// A volume switched off sends no exit: it must not be handed the target afterwards.
TEST_F(ExamineVolumes, AVolumeSwitchedOffInReachIsNotHandedTheTarget) {
  Bring(*chest, 0.8f);
  Bring(*door, -0.8f);
  chest->SetActive(false);
  tw.StepFrames(1);
  TakeAway(*door);
  EXPECT_EQ(Target(), nullptr);
  EXPECT_FALSE(ButtonShown());
}

}  // namespace
