// Saves from any state of the journey, the flags of a later area set and those of an earlier one
// not, load into a game that can still be played to the end: in every area the map's arrow points
// at something there, and every barrier on the way is open or can still be opened with what the
// hero holds or can still find; a cleared guarded room's reward chest can still be walked up to and
// opened.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/areas/CleaverDesertPuzzles.hpp"
#include "content/areas/EverlastingDarknessArea.hpp"
#include "content/areas/MastiffCastlePuzzles.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/AxeBrakeObject.hpp"
#include "dungeon/BaseGateController.hpp"
#include "dungeon/BossGateController.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/DoorControler.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "dungeon/MonsterRoom.hpp"
#include "dungeon/SwitchNumberManager.hpp"
#include "dungeon/TimerSwitchEvent.hpp"
#include "dungeon/ToolBrakeObject.hpp"
#include "enemies/EnemyManager.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::GameObject;
using platform::Vec3;

struct Flag {
  const char* key;
  int value;
};

struct JourneySave {
  const char* name;
  std::vector<Flag> flags;
};

// Each save is one a player could come to by playing out of order, or one a damaged or older save
// leaves: later flags set while the earlier ones that lead to them are not.
const std::vector<JourneySave> kSaves{
    {"a new game", {}},
    {"the castle's boss beaten, the desert's not", {{"BossEnd0", 1}, {"BossEnd2", 1}, {"Medal17", 1}}},
    {"the bow held, the axe not",
     {{"BossEnd0", 1}, {"Chest1", 1}, {"Tool1", 1}, {"Chest3", 1}, {"Tool3", 1}}},
    {"the castle's doors open, their keys' chests shut", {{"Door0", 1}, {"Door1", 1}, {"Door2", 1}}},
    {"one door open and its key still held", {{"Door1", 1}, {"NormalChest20", 1}, {"Item20", 1}}},
    {"every key chest open, one door open and two keys held",
     {{"NormalChest20", 1}, {"NormalChest21", 1}, {"NormalChest22", 1}, {"Door0", 1}, {"Item20", 2}}},
    {"the obelisk struck, the timed wall not saved open",
     {{"Chest1", 1}, {"Tool1", 1}, {content::CleaverDesertPuzzleLayout::kShortcutKey.data(), 1}}},
    {"the obelisk struck without the hammer", {{content::CleaverDesertPuzzleLayout::kShortcutKey.data(), 1}}},
    {"the fence broken and the axe not held", {{"CleaverFence0", 1}}},
    {"the bridge raised, the hammer not held", {{"MastiffNumber", 1}, {"BossEnd1", 1}}},
    {"every boss beaten, no tool held", {{"BossEnd0", 1}, {"BossEnd1", 1}, {"BossEnd2", 1}}},
    {"both rooms cleared, their chests shut", {{"MastiffRoom0", 1}, {"MastiffRoom1", 1}}},
    {"the seals broken, the bow not held", {{"DarkSeal0", 1}, {"DarkSeal1", 1}, {"DarkSeal2", 1}}},
    {"one seal broken and the bow held", {{"DarkSeal1", 1}, {"Chest3", 1}, {"Tool3", 1}}},
    {"the Night King beaten, the Hell Knight not", {{"BossEnd0", 1}, {"SubEnd0", 1}, {"Medal30", 1}}},
};

class JourneySaves : public ::testing::TestWithParam<JourneySave> {
 protected:
  // "Main" started in `start` (what the world map's card leads to) on the save.
  void Load(content::StartArea::Id start) {
    tw.world().AddService<content::StartArea>(content::StartArea{start});
    tw.store().SetInt("FirstGame", 1);  // past Dore's explanation
    for (const Flag& f : GetParam().flags) tw.store().SetInt(f.key, f.value);
    tw.LoadScene("Main", content::BuildMain);
    arrow = tw.scene().FindComponent<platform::MapTargetArrow>(true);
    tw.AdvanceSeconds(1.5f);  // the hero lands, and whatever sinks or rises as the area wakes
  }
  int Stored(const char* key) { return tw.store().GetInt(key, 0); }

  // The tool's chest (or the tool itself) is still there to be had.
  bool ToolObtainable(int tool) {
    if (Stored(("Tool" + std::to_string(tool)).c_str()) != 0) return true;
    std::vector<dungeon::ChestEventController*> chests;
    tw.scene().FindComponents(chests, true);
    for (const auto* c : chests)
      if (c->m_ChestItem == tool && !c->IsOpened()) return true;
    return false;
  }

  // The arrow points at something there; only an area whose boss has fallen may have nothing left.
  void CheckTheArrow(const char* area, const char* bossBeaten) {
    if (arrow->Target() == nullptr) {
      EXPECT_NE(Stored(bossBeaten), 0) << area << ": the arrow points at nothing";
      return;
    }
    EXPECT_TRUE(arrow->Target()->activeInHierarchy()) << area << ": at " << arrow->Target()->name();
  }

  void CheckTheForest() {
    EXPECT_TRUE(ToolObtainable(1))
        << "the hammer, for the boulders, the desert's button and the castle's drums";
  }

  void CheckTheDesert() {
    auto* fence = tw.scene().Find("AxeFence")->GetComponent<dungeon::AxeBrakeObject>();
    if (fence->m_BreakObj->activeSelf()) {
      EXPECT_TRUE(ToolObtainable(2)) << "the fence stands and no axe is to be had";
    }
    auto* timer = tw.scene().Find("CleaverTimerSwitch")->GetComponent<dungeon::TimerSwitchEvent>();
    const bool sunk = timer->m_Obj->transform().position().y < dungeon::TimerSwitchEvent::kSunkY / 2;
    if (Stored(content::CleaverDesertPuzzleLayout::kShortcutKey.data()) != 0) {
      EXPECT_TRUE(sunk) << "the obelisk is lit: the wall is down for good";
    }
    if (!sunk) {
      EXPECT_TRUE(ToolObtainable(1)) << "the timed wall stands and no hammer is to be had";
    }
  }

  void CheckTheCastle() {
    std::vector<dungeon::DoorControler*> doors;
    tw.scene().FindComponents(doors, true);
    int shut = 0;
    for (const auto* d : doors) shut += d->IsOpen() ? 0 : 1;
    std::vector<dungeon::EventNormalChestController*> chests;
    tw.scene().FindComponents(chests, true);
    int keys = Stored("Item20");
    for (const auto* c : chests) keys += (c->m_ChestItem == 20 && !c->IsOpened()) ? 1 : 0;
    EXPECT_GE(keys, shut) << "a key for every shut door, held or in a chest";
    auto* puzzle = tw.scene().FindComponent<dungeon::SwitchNumberManager>(true);
    if (!puzzle->Solved()) {
      EXPECT_TRUE(ToolObtainable(1)) << "the bridge is down and no hammer is to be had";
    }
    std::vector<dungeon::MonsterRoom*> rooms;
    tw.scene().FindComponents(rooms, true);
    for (const auto* r : rooms)
      EXPECT_TRUE(r->m_MidleBoss->activeSelf() || r->m_OBJ->activeSelf())
          << r->gameObject().name() << ": its guardian to fight or its chest to open";
  }

  // A cleared room's reward, still shut, is walked up to from outside its doorway and opened.
  void CheckTheRoomsRewards() {
    for (GameObject* child : tw.scene().Find("MastiffArea")->children())
      if (child->GetComponent<enemies::EnemyManager>()) child->SetActive(false);  // no fight on the way
    std::vector<dungeon::MonsterRoom*> rooms;
    tw.scene().FindComponents(rooms, true);
    for (const auto* r : rooms) {
      if (!r->IsCleared()) continue;
      const std::string& name = r->gameObject().name();
      EXPECT_FALSE(r->m_DoorLock->activeSelf()) << name << ": the portcullis is up";
      const Reward reward = RewardOf(*r->m_OBJ);
      ASSERT_FALSE(reward.key.empty()) << name << ": its reward is a chest";
      if (Stored(reward.key.c_str()) != 0) continue;
      PutHero(r->transform().TransformPoint(Vec3(0, 0, 10)));  // outside, before the doorway
      EXPECT_TRUE(WalkTo(r->transform().TransformPoint(Vec3(0, 0, -4)))) << name << ": the way to its chest";
      tw.TapAction(platform::InputAction::kExamine);
      tw.AdvanceSeconds(2);
      EXPECT_EQ(Stored(reward.key.c_str()), 1) << name << ": its chest opens";
      tw.PressButton(reward.findWindowClose);
      tw.AdvanceSeconds(0.5f);
    }
  }

  void CheckTheDarkness() {
    const Vec3 arrival =
        content::EverlastingDarknessLayout::kOrigin + content::EverlastingDarknessLayout::kArrival;
    EXPECT_NEAR(Hero().position().y - arrival.y, 0.8f, 0.05f) << "his feet on the arrival's stone";
    std::vector<dungeon::ToolBrakeObject*> seals;
    tw.scene().Find("DarkArea")->GetComponentsInChildren(seals, true);
    ASSERT_EQ(seals.size(), static_cast<size_t>(content::EverlastingDarknessLayout::kSeals));
    for (const auto* seal : seals)
      if (seal->m_BreakObj->activeSelf()) {
        EXPECT_TRUE(ToolObtainable(3)) << seal->gameObject().name() << " stands and no bow is to be had";
      }
    auto* gate = tw.scene().Find("NightKingGate")->GetComponent<dungeon::BossGateController>();
    if (Stored("SubEnd0") == 0) {
      EXPECT_TRUE(gate->m_Coll->enabled()) << "the Night King's gate answers an examine";
      EXPECT_TRUE(gate->m_BossControl->activeInHierarchy()) << "the Night King waits on the altar";
    }
    std::vector<dungeon::BaseGateController*> exits;
    tw.scene().Find("DarkArea")->GetComponentsInChildren(exits, true);
    ASSERT_FALSE(exits.empty());
    EXPECT_TRUE(exits.front()->gameObject().activeInHierarchy()) << "the way home";
  }

  // What a reward chest stores once opened, and the close button of the window that shows its find.
  struct Reward {
    std::string key;
    std::string findWindowClose;
  };
  static Reward RewardOf(const GameObject& chest) {
    if (const auto* tool = chest.GetComponent<dungeon::ChestEventController>())
      return {"Chest" + std::to_string(tool->m_ChestItem), "GetNewMagicToolWindowClose"};
    if (const auto* item = chest.GetComponent<dungeon::EventNormalChestController>())
      return {"NormalChest" + std::to_string(item->m_ID), "GetNewItemWindowClose"};
    return {};
  }
  platform::Transform& Hero() { return tw.scene().FindWithTag("Player")->transform(); }
  void PutHero(Vec3 feet) {
    auto* mover = Hero().gameObject().GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    Hero().SetPosition(feet + Vec3(0, 1.05f, 0));
    mover->SetEnabled(true);
    tw.StepFrames(2);
  }
  // Holds the stick straight toward `feet` until the hero is there; false if he is stopped.
  bool WalkTo(Vec3 feet) {
    for (int frame = 0; frame < 900; ++frame) {
      const platform::Vec2 way(feet.x - Hero().position().x, feet.z - Hero().position().z);
      if (glm::length(way) < 0.4f) {
        tw.ReleaseStick();
        tw.StepFrames(2);
        return true;
      }
      tw.HoldStick(glm::normalize(way));
      tw.StepFrames(1);
    }
    tw.ReleaseStick();
    return false;
  }

  testworld::TestWorld tw;
  platform::MapTargetArrow* arrow = nullptr;
};

TEST_P(JourneySaves, TheForestsToolsCanStillBeHad) {
  Load(content::StartArea::Id::kForest);
  CheckTheArrow("the forest", "BossEnd0");
  CheckTheForest();
}

TEST_P(JourneySaves, TheDesertsFenceAndTimedWallCanStillOpen) {
  Load(content::StartArea::Id::kDesert);
  CheckTheArrow("the desert", "BossEnd1");
  CheckTheDesert();
}

TEST_P(JourneySaves, TheCastlesDoorsBridgeAndRoomsCanStillOpen) {
  Load(content::StartArea::Id::kCastle);
  CheckTheArrow("the castle", "BossEnd2");
  CheckTheCastle();
  CheckTheRoomsRewards();
}

TEST_P(JourneySaves, TheDarknesssSealsAndGateCanStillOpenAndTheWayHomeStands) {
  Load(content::StartArea::Id::kDarkness);
  CheckTheDarkness();
}

INSTANTIATE_TEST_SUITE_P(Table, JourneySaves, ::testing::ValuesIn(kSaves), [](const auto& row) {
  std::string name;
  for (const char c : std::string(row.param.name))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
