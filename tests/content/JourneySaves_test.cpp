// Saves from any state of the journey, the flags of a later area set and those of an earlier one
// not, load into a game that can still be played to the end: every card of the world map takes the
// hero into its area with the arrow on something there, and every barrier on the way is open or
// can still be opened with what he holds or can still find.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "content/areas/CleaverDesertArea.hpp"
#include "content/areas/CleaverDesertPuzzles.hpp"
#include "content/areas/MastiffCastleArea.hpp"
#include "content/areas/MastiffCastleLayout.hpp"
#include "content/areas/MastiffCastlePuzzles.hpp"
#include "content/areas/ReradodOvezadArea.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/AxeBrakeObject.hpp"
#include "dungeon/ChestEventController.hpp"
#include "dungeon/DoorControler.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "dungeon/MonsterRoom.hpp"
#include "dungeon/SwitchNumberManager.hpp"
#include "dungeon/TimerSwitchEvent.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/WindowToggle.hpp"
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
    {"both rooms cleared, their chests shut", {{"MastiffRoom0", 1}, {"MastiffRoom1", 1}}},
    {"the obelisk struck, the timed wall not saved open",
     {{"Chest1", 1}, {"Tool1", 1}, {content::CleaverDesertPuzzleLayout::kShortcutKey.data(), 1}}},
    {"the obelisk struck without the hammer", {{content::CleaverDesertPuzzleLayout::kShortcutKey.data(), 1}}},
    {"the fence broken and the axe not held", {{"CleaverFence0", 1}}},
    {"the bridge raised, the hammer not held", {{"MastiffNumber", 1}, {"BossEnd1", 1}}},
    {"every boss beaten, no tool held", {{"BossEnd0", 1}, {"BossEnd1", 1}, {"BossEnd2", 1}}},
};

struct Card {
  const char* button;
  const char* area;
};
constexpr Card kCards[] = {
    {"GreenWoodBtn", "CarbineArea"}, {"CrystalBtn", "CleaverArea"}, {"CastleBtn", "MastiffArea"}};

class JourneySaves : public ::testing::TestWithParam<JourneySave> {
 protected:
  void Load() {
    tw.store().SetInt("FirstGame", 1);  // past Dore's explanation
    for (const Flag& f : GetParam().flags) tw.store().SetInt(f.key, f.value);
    tw.LoadScene("Main", content::BuildMain);
    hero = tw.scene().FindWithTag("Player");
    arrow = tw.scene().FindComponent<platform::MapTargetArrow>(true);
    tw.AdvanceSeconds(0.5f);
  }
  void PutHeroAt(Vec3 feet) {
    auto* mover = hero->GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    hero->transform().SetPosition(feet + Vec3(0, 1.05f, 0));
    mover->SetEnabled(true);
    tw.AdvanceSeconds(0.1f);
  }
  bool On(const char* name) { return tw.scene().Find(name)->activeInHierarchy(); }
  int Stored(const char* key) { return tw.store().GetInt(key, 0); }

  // From the hub's gate through the world map's card; false if the card does not take him there.
  bool Enter(const Card& card) {
    PutHeroAt(content::ZidodoLayout::kGate + Vec3(0, 0, -3));
    tw.TapAction(platform::InputAction::kExamine);
    if (!tw.scene().Find("GateWindow")->GetComponent<platform::WindowToggle>()->isOn()) return false;
    if (!tw.scene().Find(card.button)->GetComponent<platform::Button>()->interactable()) return false;
    tw.PressButton(card.button);
    tw.AdvanceSeconds(1.5f);  // the fade, and whatever sinks or rises as the area wakes
    return On(card.area) && !On("BaseArea");
  }
  // Home through the area's exit gate, as a player walks back to it.
  void GoHome(Vec3 returnGate) {
    PutHeroAt(returnGate + Vec3(0, 0, 1.5f));
    tw.TapAction(platform::InputAction::kExamine);
    tw.AdvanceSeconds(1.5f);
    ASSERT_TRUE(On("BaseArea")) << "the exit gate takes him home";
  }

  // The tool's chest (or the tool itself) is still there to be had.
  bool ToolObtainable(int tool) {
    if (Stored(("Tool" + std::to_string(tool)).c_str()) != 0) return true;
    std::vector<dungeon::ChestEventController*> chests;
    tw.scene().FindComponents(chests, true);
    for (const auto* c : chests)
      if (c->m_ChestItem == tool && !c->IsOpened()) return true;
    return false;
  }

  void CheckTheArrow(const char* area) {
    ASSERT_NE(arrow->Target(), nullptr) << area << ": the arrow points at something";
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

  testworld::TestWorld tw;
  GameObject* hero = nullptr;
  platform::MapTargetArrow* arrow = nullptr;
};

TEST_P(JourneySaves, EveryAreaCanBeEnteredAndEveryBarrierOpened) {
  Load();
  ASSERT_TRUE(Enter(kCards[0])) << "the forest's card";
  CheckTheArrow("the forest");
  CheckTheForest();
  GoHome(content::ReradodOvezadLayout::kOrigin + content::ReradodOvezadLayout::kReturnGate);
  ASSERT_TRUE(Enter(kCards[1])) << "the desert's card";
  CheckTheArrow("the desert");
  CheckTheDesert();
  GoHome(content::CleaverDesertLayout::kOrigin + content::CleaverDesertLayout::kReturnGate);
  ASSERT_TRUE(Enter(kCards[2])) << "the castle's card";
  CheckTheArrow("the castle");
  CheckTheCastle();
}

INSTANTIATE_TEST_SUITE_P(Table, JourneySaves, ::testing::ValuesIn(kSaves), [](const auto& row) {
  std::string name;
  for (const char c : std::string(row.param.name))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
