/*
 * Checks that a door takes one key from the store to open, floats a message when there is none,
 * and comes up open when its flag is already stored. The fixture builds a closed and an open
 * version of the door under one object with a trigger volume, and the tests compare which of them
 * is active. Messages are read back from the marker's children. Keys and flags live in the store,
 * so a test sets them there and checks them there after PUB_Open.
 */
#include "dungeon/DoorControler.hpp"

#include <gtest/gtest.h>

#include "boot/SaveKeys.hpp"
#include "dungeon/DungeonRig.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace {
namespace keys = boot::keys;

// Door 3 of the castle, with its floating message spawned under a marker.
class Door : public ::testing::Test {
 protected:
  // Steps no frame, and the loading test checks the door straight afterwards, so a stored flag has
  // to take effect within the build itself.
  void Build() {
    rig.Build(tw, [&](platform::Scene& s) {
      platform::GameObject& o = s.CreateObject("Door");
      o.SetTag("Door");
      volume = &o.AddComponent<platform::BoxCollider>();
      volume->isTrigger = true;
      door = &o.AddComponent<dungeon::DoorControler>();
      door->m_key = 3;
      door->m_DoorClose = &s.CreateObject("Closed", &o);
      door->m_DoorOpen = &s.CreateObject("Open", &o);
      door->m_DoorOpen->SetActive(false);
      // The open version is its own hinge: the swing turns it to -100 degrees about y.
      door->m_Hinge = &door->m_DoorOpen->transform();
      door->m_EF = &s.CreateObject("EF", &o).AddComponent<platform::ParticleSystem>();
      door->m_EF->playOnAwake = false;
      door->m_EasyMessageTra = &s.CreateObject("MessageAt").transform();
      // Messages() reads the first child of each spawned root, so the Text has to be the first
      // thing added here.
      door->m_EasyMessage = [](platform::GameObject& root) {
        herotest::AddUi<platform::Text>(root.scene(), "Text", &root);
      };
    });
  }
  // One string per message still under the marker, oldest first; empty when the door has said
  // nothing.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (platform::GameObject* m : door->m_EasyMessageTra->gameObject().children())
      out.push_back(m->children().front()->GetComponent<platform::Text>()->text());
    return out;
  }
  testworld::TestWorld tw;
  dungeontest::DungeonRig rig;
  dungeon::DoorControler* door = nullptr;
  platform::BoxCollider* volume = nullptr;
};

TEST_F(Door, WithoutAKeySaysSoInTheStoredLanguageAndStaysClosed) {
  Build();
  tw.store().SetInt(keys::LANG, 0);
  door->PUB_Open();
  // Changed between two tries on the same door, so the language must be read at each try and not
  // kept from the build.
  tw.store().SetInt(keys::LANG, 1);
  door->PUB_Open();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"鍵を持っていません！", "I don't have a key!"}));
  EXPECT_TRUE(door->m_DoorClose->activeSelf());
  EXPECT_FALSE(door->m_DoorOpen->activeSelf());
  EXPECT_TRUE(volume->enabled()) << "still examinable";
  EXPECT_EQ(tw.store().GetInt(keys::Door(3)), 0);
}

TEST_F(Door, WithTwoKeysOpensSwingingAndLeavesOne) {
  // Item 20 is the count of castle keys; `m_key` = 3 only names the door's own flag. Two keys are
  // given so that one is left for the second PUB_Open to take by mistake.
  tw.store().SetInt(keys::Item(20), 2);
  Build();
  rig.pc().m_SerchBtn->SetActive(true);
  door->PUB_Open();
  EXPECT_EQ(tw.store().GetInt(keys::Item(20)), 1);
  EXPECT_EQ(tw.store().GetInt(keys::Door(3)), 1);
  EXPECT_FALSE(door->m_DoorClose->activeSelf());
  EXPECT_TRUE(door->m_DoorOpen->activeSelf());
  EXPECT_FALSE(volume->enabled());
  EXPECT_FALSE(rig.pc().m_SerchBtn->activeSelf());
  EXPECT_TRUE(door->m_EF->IsPlaying());
  EXPECT_TRUE(Messages().empty());
  tw.AdvanceSeconds(dungeon::DoorControler::kSwingSeconds + 0.05f);
  EXPECT_NEAR(dungeontest::AngleBetween(door->m_Hinge->localRotation(),
                                        platform::EulerDegrees(platform::Vec3(0, -100, 0))),
              0, 0.5f);
  door->PUB_Open();
  EXPECT_EQ(tw.store().GetInt(keys::Item(20)), 1) << "an open door takes no second key";
}

TEST_F(Door, AnOpenedDoorIsFoundOpenOnLoadingWithItsVolumeOff) {
  tw.store().SetInt(keys::Door(3), 1);
  Build();
  EXPECT_FALSE(door->m_DoorClose->activeSelf());
  EXPECT_TRUE(door->m_DoorOpen->activeSelf());
  EXPECT_FALSE(volume->enabled());
}

}  // namespace
