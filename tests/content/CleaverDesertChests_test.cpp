// "Main" in the desert: its item chests and hint signs, each reached from the walk and examined
// through the examine button; a chest gives its find once and stays open on the next load.
#include "content/areas/CleaverDesertChests.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AreaChecks.hpp"
#include "boot/SaveKeys.hpp"
#include "content/areas/CleaverDesertArea.hpp"
#include "content/areas/CleaverDesertHintSigns.hpp"
#include "content/areas/StartArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/EventNormalChestController.hpp"
#include "dungeon/HintWindowController.hpp"
#include "enemies/EnemyManager.hpp"
#include "hub/ITEM_TYPE.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
namespace keys = boot::keys;
using content::CleaverDesertLayout;
using platform::Vec3;

struct DesertRig {
  testworld::TestWorld tw;
  player::MainPlayerController* pc = nullptr;
  platform::GameObject* area = nullptr;

  void Load() {
    tw.store().SetInt(keys::LANG, boot::EN);
    tw.store().SetInt(keys::LV, 30);  // outlives the blows of the monsters about the signs
    tw.world().AddService<content::StartArea>(content::StartArea{content::StartArea::Id::kDesert});
    tw.LoadScene("Main", content::BuildMain);
    pc = tw.scene().FindWithTag("Player")->GetComponent<player::MainPlayerController>();
    area = tw.scene().Find("CleaverArea");
    tw.AdvanceSeconds(0.3f);
  }
  // The groups switched off: a sign's or chest's examine is not cut short by a monster's blow.
  void KeepTheMonstersAway() {
    for (platform::GameObject* child : area->children())
      if (child->GetComponent<enemies::EnemyManager>()) child->SetActive(false);
  }
  void Place(Vec3 areaPoint) {
    areatest::PutTheHeroAt(pc->transform(), CleaverDesertLayout::kOrigin + areaPoint + Vec3(0, 1.05f, 0));
  }
  // Stands a step in front of `o` (its front along local +Z) and examines it.
  void Examine(const platform::GameObject& o, float step) {
    Place(o.transform().localPosition() + o.transform().localRotation() * Vec3(0, 0, step));
    tw.AdvanceSeconds(0.3f);
    ASSERT_EQ(pc->m_SerchObj.Get(), &o) << o.name() << " is not offered to the examine button";
    tw.PressButton("SerchBtn");
  }
  std::vector<dungeon::EventNormalChestController*> Chests() {
    std::vector<dungeon::EventNormalChestController*> found;
    area->GetComponentsInChildren(found, true);
    return found;
  }
};

TEST(CleaverDesertChests, EachChestGivesItsPotionOrGoldOnceAndStaysOpen) {
  DesertRig r;
  r.Load();
  const auto chests = r.Chests();
  ASSERT_EQ(chests.size(), 3u);
  int potions = 0, gold = 0;
  std::set<int> ids;
  for (dungeon::EventNormalChestController* chest : chests) {
    SCOPED_TRACE(chest->gameObject().name());
    ids.insert(chest->m_ID);
    r.Examine(chest->gameObject(), 1.25f);
    EXPECT_EQ(r.tw.store().GetInt(keys::NormalChest(chest->m_ID)), 1);
    potions += chest->m_ChestItem == hub::M_POSION ? 1 : 0;
    gold += chest->m_ChestItem == hub::GOLD_100 ? 1 : 0;
    r.tw.AdvanceSeconds(1);
    EXPECT_EQ(chest->gameObject().tag(), "Untagged") << "an opened chest offers no examine";
  }
  EXPECT_EQ(ids, (std::set<int>{10, 11, 12})) << "clear of the forest's numbers";
  EXPECT_EQ(r.tw.store().GetInt(keys::Item(hub::M_POSION)), potions);
  EXPECT_EQ(r.tw.store().GetInt(keys::GOLD), 100 * gold);
  EXPECT_EQ(potions, 2);
  EXPECT_EQ(gold, 1);

  DesertRig again;  // "Main" loaded anew on that save
  for (const int id : ids) again.tw.store().SetInt(keys::NormalChest(id), 1);
  again.Load();
  for (dungeon::EventNormalChestController* chest : again.Chests())
    EXPECT_EQ(chest->gameObject().tag(), "Untagged") << chest->gameObject().name();
}

TEST(CleaverDesertHintSigns, EachSignOnTheWayShowsItsHintInTheStoredLanguage) {
  DesertRig r;
  r.Load();
  r.KeepTheMonstersAway();  // the canyon's sign stands open to the hollow's lizards
  std::vector<dungeon::HintWindowController*> signs;
  r.area->GetComponentsInChildren(signs, true);
  ASSERT_EQ(signs.size(), 3u);
  for (dungeon::HintWindowController* sign : signs) {
    EXPECT_FALSE(sign->m_MesJP.empty());
    EXPECT_NE(sign->m_MesJP, sign->m_MesEN);
    r.Examine(sign->gameObject(), 1.0f);
    r.tw.AdvanceSeconds(0.6f);
    platform::GameObject& window = *r.tw.scene().Find("HintWindow");
    ASSERT_TRUE(window.GetComponent<platform::WindowToggle>()->isOn());
    EXPECT_EQ(window.child(1).child(0).child(0).GetComponent<platform::Text>()->text(), sign->m_MesEN);
    r.tw.PressButton("HintWindowClose");
    r.tw.AdvanceSeconds(3);
  }
}

}  // namespace
