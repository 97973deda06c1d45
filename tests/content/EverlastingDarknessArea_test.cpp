// Everlasting Darkness in "Main": built off, its groups and kinds, the hero on the stone at the
// arrival and held on the bridges by their rails, the seals that only arrows break, the world map's
// SUB card, and the Night King's fall stored with his medal.
#include "content/areas/EverlastingDarknessArea.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "boot/TextPair.hpp"
#include "content/areas/StartArea.hpp"
#include "content/audio/MusicBank.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/scenes/MainScene.hpp"
#include "dungeon/BossGateController.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "dungeon/ToolBrakeObject.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/MainBossController.hpp"
#include "hub/MainMedalWindow.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/MainPlayerController.hpp"
#include "support/TestWorld.hpp"

namespace {
using content::EverlastingDarknessLayout;
using platform::GameObject;
using platform::Vec3;
using L = EverlastingDarknessLayout;

class EverlastingDarkness : public ::testing::Test {
 protected:
  void Load(content::StartArea::Id start) {
    tw.world().AddService<content::StartArea>(content::StartArea{start});
    tw.LoadScene("Main", content::BuildMain);
    area = tw.scene().Find("DarkArea");
    hero = &tw.scene().FindWithTag("Player")->transform();
    pc = hero->gameObject().GetComponent<player::MainPlayerController>();
  }
  // The hero's feet put at `feet`, in the area's space.
  void PutHero(Vec3 feet) {
    auto* mover = hero->gameObject().GetComponent<platform::CharacterController>();
    mover->SetEnabled(false);
    hero->SetPosition(L::kOrigin + feet + Vec3(0, 1.05f, 0));
    mover->SetEnabled(true);
  }
  // Only the rails act on him: the monsters, who would knock him about, are switched off.
  void SendTheGroupsAway() {
    for (GameObject* child : area->children())
      if (child->GetComponent<enemies::EnemyManager>()) child->SetActive(false);
  }
  std::string HintBarText() {
    return std::string(tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>()->m_Mes->text());
  }
  testworld::TestWorld tw;
  GameObject* area = nullptr;
  platform::Transform* hero = nullptr;
  player::MainPlayerController* pc = nullptr;
};

TEST_F(EverlastingDarkness, IsBuiltSwitchedOffWhileTheGameStartsInTheHub) {
  Load(content::StartArea::Id::kHub);
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->activeSelf());
  EXPECT_TRUE(tw.scene().Find("BaseArea")->activeInHierarchy());
}

// Six to ten groups, each of two monsters of the altar's kinds, and every one of the kinds 26..29
// met somewhere.
TEST_F(EverlastingDarkness, ItsGroupsHoldEveryKindOfTheDark) {
  Load(content::StartArea::Id::kDarkness);
  std::set<std::string> darkKinds, met;
  for (size_t kind = 26; kind <= 29; ++kind)
    darkKinds.insert(std::string(hub::MainMedalWindow::m_MonsterName[kind][boot::EN]));
  int groups = 0;
  for (const GameObject* child : area->children()) {
    const auto* manager = child->GetComponent<enemies::EnemyManager>();
    if (!manager) continue;
    ++groups;
    EXPECT_EQ(manager->m_Monsters.size(), 2u) << child->name();
    for (const platform::Ref<GameObject>& monster : manager->m_Monsters) {
      EXPECT_EQ(darkKinds.count(monster->name()), 1u) << monster->name() << " in " << child->name();
      met.insert(monster->name());
    }
  }
  EXPECT_GE(groups, 6);
  EXPECT_LE(groups, 10);
  EXPECT_EQ(met, darkKinds);
  EXPECT_NE(area->FindChild("ReturnGateSpot")->FindChild("ExitGate"), nullptr);
}

// Started there, the hero lands on the stone at the arrival, not through it, and stays there.
TEST_F(EverlastingDarkness, TheHeroStandsOnTheStoneAtTheArrival) {
  Load(content::StartArea::Id::kDarkness);
  EXPECT_TRUE(area->activeInHierarchy());
  EXPECT_FALSE(tw.scene().Find("BaseArea")->activeInHierarchy());
  tw.AdvanceSeconds(1.5f);
  const Vec3 arrival = L::kOrigin + L::kArrival;
  const Vec3 at = hero->position();
  EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), Vec3(arrival.x, 0, arrival.z)), 0.5f);
  EXPECT_NEAR(at.y, 0.8f, 0.05f) << "his feet, 0.8 below him, on the ground";
  EXPECT_EQ(HintBarText(), std::string(dungeon::HintBarMessage::m_TheDarkMes[0][boot::JP]));
}

// On a bridge over the void the hero runs every way for seconds on end and never goes over the
// side: the rails hold him on the stone, on the flat and on the stairs.
TEST_F(EverlastingDarkness, TheRailsHoldTheHeroOnTheBridges) {
  tw.store().SetInt("DarkSeal0", 1);  // no seal in the way
  tw.store().SetInt("DarkSeal1", 1);
  Load(content::StartArea::Id::kDarkness);
  const struct {
    Vec3 feet;
    float floor;  // the lowest floor within reach
  } cases[] = {{{0, 0, 14}, 0}, {{5.1f, 0, 34.1f}, 0}, {{8.6f, 1.6f, 38.4f}, 0}};
  const platform::Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
  for (const auto& c : cases) {
    PutHero(c.feet);
    tw.AdvanceSeconds(0.3f);
    for (const platform::Vec2 way : ways) {
      tw.HoldStick(way);
      tw.AdvanceSeconds(1.5f);
      tw.ReleaseStick();
      const Vec3 at = hero->position() - L::kOrigin;
      EXPECT_GT(at.y, c.floor + 0.8f)
          << "from " << c.feet.x << "," << c.feet.z << " way " << way.x << "," << way.y;
    }
  }
}

// The platforms' rounds at the ends of every bridge, lower end first, in the area's space.
struct Round {
  platform::Vec2 centre;
  float radius, floor;
};
struct BridgeEnds {
  Round low, high;
};
constexpr Round kArrival{{0, 0}, 8, 0}, kFirst{{0, 28}, 7, 0}, kWest{{-24, 32}, 6, 0},
    kRaised{{20, 52}, 7, 2.4f}, kEast{{42, 46}, 6, 2.4f}, kUpper{{0, 78}, 7, 4.8f},
    kUpperWest{{-24, 82}, 6, 4.8f}, kTop{{0, 112}, 13, 7.2f};
constexpr BridgeEnds kBridgeEnds[] = {{kArrival, kFirst}, {kFirst, kWest},   {kFirst, kRaised},
                                      {kRaised, kEast},   {kRaised, kUpper}, {kUpper, kUpperWest},
                                      {kUpper, kTop}};

void BreakEverySeal(platform::SaveStore& store) {
  for (const char* seal : {"DarkSeal0", "DarkSeal1", "DarkSeal2"}) store.SetInt(seal, 1);
}

// Pushed by the stick into either rail of a slanting bridge, the hero slides along it from one
// platform to the other, up the stairs and down them: the rails were once a staircase of square
// corners there, and he stuck on the first one he met.
TEST_F(EverlastingDarkness, TheHeroSnaggedOnTheRailsOfTheSlantingBridges) {
  BreakEverySeal(tw.store());
  Load(content::StartArea::Id::kDarkness);
  SendTheGroupsAway();
  for (const BridgeEnds& b : kBridgeEnds) {
    if (b.low.centre.x == b.high.centre.x) continue;  // straight north: no corners to snag on before
    for (const bool up : {true, false})
      for (const float side : {-1.0f, 1.0f}) {
        const Round &from = up ? b.low : b.high, &to = up ? b.high : b.low;
        const platform::Vec2 along = glm::normalize(to.centre - from.centre), across(along.y, -along.x);
        const platform::Vec2 start = from.centre + along * (from.radius + 0.5f) + across * side;
        PutHero(Vec3(start.x, from.floor, start.y));
        tw.AdvanceSeconds(0.2f);
        tw.HoldStick(glm::normalize(along + across * side * 0.4f));
        const auto there = [&] {
          const Vec3 at = hero->position() - L::kOrigin;
          return glm::distance(platform::Vec2(at.x, at.z), to.centre) < to.radius - 1;
        };
        for (int tenth = 0; tenth < 100 && !there(); ++tenth) tw.AdvanceSeconds(0.1f);
        tw.ReleaseStick();
        const Vec3 at = hero->position() - L::kOrigin;
        EXPECT_TRUE(there()) << (up ? "up" : "down") << " from " << from.centre.x << "," << from.centre.y
                             << " on side " << side << ": stopped at " << at.x << "," << at.z;
        EXPECT_GT(at.y, to.floor + 0.5f) << "on its floor, not below it";
      }
  }
}

// Where a bridge's side meets a platform's round the rails turn a corner; run at it from the
// platform, a little away from the bridge, the hero finds no gap there to slip into the void.
TEST_F(EverlastingDarkness, TheRailsLeaveNoGapWhereABridgeMeetsAPlatform) {
  BreakEverySeal(tw.store());
  Load(content::StartArea::Id::kDarkness);
  SendTheGroupsAway();
  for (const BridgeEnds& b : kBridgeEnds)
    for (const bool lowEnd : {true, false})
      for (const float side : {-1.0f, 1.0f}) {
        const Round &at = lowEnd ? b.low : b.high, &other = lowEnd ? b.high : b.low;
        const float toward = std::atan2(other.centre.y - at.centre.y, other.centre.x - at.centre.x);
        const float corner = toward + side * std::asin(1.5f / at.radius);  // the bridge is 3 m wide
        const platform::Vec2 out(std::cos(corner + side * 0.3f), std::sin(corner + side * 0.3f));
        const platform::Vec2 start =
            at.centre + platform::Vec2(std::cos(corner), std::sin(corner)) * (at.radius - 1.5f);
        PutHero(Vec3(start.x, at.floor, start.y));
        tw.AdvanceSeconds(0.2f);
        tw.HoldStick(out);
        tw.AdvanceSeconds(1.2f);
        tw.ReleaseStick();
        tw.AdvanceSeconds(0.5f);
        const Vec3 now = hero->position() - L::kOrigin;
        // The floor runs square under the round, so a hero through a gap would stand beyond the rail,
        // which holds his middle his own 0.4 m inside the round.
        EXPECT_LT(glm::distance(platform::Vec2(now.x, now.z), at.centre), at.radius - 0.3f)
            << "off the round at " << at.centre.x << "," << at.centre.y << " by the bridge to "
            << other.centre.x << "," << other.centre.y << " on side " << side;
        EXPECT_GT(now.y, at.floor + 0.5f);
      }
}

// Should he go over an edge all the same, he falls no further than the void's floor: he is set
// down on the platform nearest to where he fell and stands there.
TEST_F(EverlastingDarkness, TheVoidSetsAFallenHeroDownOnTheNearestPlatform) {
  Load(content::StartArea::Id::kDarkness);
  PutHero(Vec3(28, 0, 60));               // over the void beside the first raised platform, at (20, 2.4, 52)
  tw.HoldStick(platform::Vec2(0.2f, 0));  // he falls as he walks on
  tw.AdvanceSeconds(1.8f);
  tw.ReleaseStick();
  tw.AdvanceSeconds(0.5f);
  const Vec3 at = hero->position() - L::kOrigin;
  EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), Vec3(20, 0, 52)), 1.0f);
  EXPECT_NEAR(at.y, 2.4f + 0.8f, 0.05f) << "his feet on its floor, not falling again";
}

// Sword, hammer, axe and magic ball leave a seal standing; an arrow loosed at it breaks it, for
// good: the next visit finds the way open.
TEST_F(EverlastingDarkness, TheSealsBreakOnlyToArrows) {
  tw.store().SetInt("Tool3", 1);
  Load(content::StartArea::Id::kDarkness);
  std::vector<dungeon::ToolBrakeObject*> seals;
  area->GetComponentsInChildren(seals, true);
  ASSERT_EQ(seals.size(), static_cast<size_t>(L::kSeals));
  for (const dungeon::ToolBrakeObject* s : seals) EXPECT_EQ(s->m_tool, 3) << "the bow's";
  GameObject* seal = area->FindChild("ArrowSeal0");
  ASSERT_NE(seal, nullptr);
  GameObject* look = seal->FindChild("Seal");
  for (const char* tag : {"Sword", "Hammer", "Axe", "Ball"}) {
    GameObject& blow = tw.scene().CreateObject("Blow");
    blow.SetTag(tag);
    blow.transform().SetPosition(seal->transform().position() + Vec3(0, 1.5f, 0));
    auto& volume = blow.AddComponent<platform::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = 0.3f;
    tw.StepFrames(3);
    EXPECT_TRUE(look->activeSelf()) << tag;
    tw.scene().Destroy(blow);
    tw.StepFrames(1);
  }
  tw.AdvanceSeconds(0.5f);
  pc->BTN_Bow();
  tw.AdvanceSeconds(1);  // the bow drawn
  const int mp = pc->m_MP;
  pc->PUB_Action();
  tw.AdvanceSeconds(0.2f);
  EXPECT_LT(pc->m_MP, mp) << "an arrow loosed";
  tw.AdvanceSeconds(2);
  EXPECT_FALSE(look->activeSelf()) << "the arrow from the arrival flies up the bridge into the seal";
  EXPECT_EQ(tw.store().GetInt("DarkSeal0"), 1);
  tw.LoadScene("Main", content::BuildMain);
  EXPECT_FALSE(tw.scene().Find("ArrowSeal0")->FindChild("Seal")->activeSelf());
  EXPECT_TRUE(tw.scene().Find("ArrowSeal1")->FindChild("Seal")->activeSelf());
}

// Cheap to draw on a software renderer, as the forest is: one merged mesh per platform and bridge
// and their glow, which the fog culls.
TEST_F(EverlastingDarkness, IsAFewMergedMeshesOfModestSize) {
  Load(content::StartArea::Id::kDarkness);
  std::vector<platform::MeshRenderer*> renderers;
  area->GetComponentsInChildren(renderers, true);
  long long triangles = 0;
  for (const platform::MeshRenderer* r : renderers) triangles += r->mesh->TriangleCount();
  std::printf("darkness: %zu renderers, %lld triangles\n", renderers.size(), triangles);
  EXPECT_LE(renderers.size(), 260u);
  EXPECT_LE(triangles, 95000);
}

// The world map's SUB card takes the hero down to the altar's arrival with its objective and its
// music; the map's arrow is left as it was.
TEST_F(EverlastingDarkness, TheWorldMapsSubCardLeadsThere) {
  tw.store().SetInt("LANG", 1);
  Load(content::StartArea::Id::kHub);
  tw.AdvanceSeconds(0.5f);
  PutHero(content::ZidodoLayout::kGate + Vec3(0, 0, -3) - L::kOrigin);
  tw.AdvanceSeconds(0.1f);
  tw.TapAction(platform::InputAction::kExamine);
  ASSERT_TRUE(tw.scene().Find("GateWindow")->GetComponent<platform::WindowToggle>()->isOn());
  auto* arrow = tw.scene().FindComponent<platform::MapTargetArrow>(true);
  const GameObject* before = arrow->Target();
  tw.PressButton("EventTab");
  tw.PressButton("EventBtn");
  tw.AdvanceSeconds(0.75f);
  EXPECT_TRUE(area->activeInHierarchy());
  EXPECT_FALSE(tw.scene().Find("BaseArea")->activeInHierarchy());
  const Vec3 arrival = L::kOrigin + L::kArrival;
  EXPECT_LT(glm::distance(Vec3(hero->position().x, 0, hero->position().z), arrival), 0.5f);
  EXPECT_EQ(arrow->Target(), before);
  tw.AdvanceSeconds(1.0f);
  EXPECT_NEAR(hero->position().y, 0.8f, 0.05f) << "he stands on the stone";
  EXPECT_EQ(HintBarText(), std::string(dungeon::HintBarMessage::m_TheDarkMes[0][boot::EN]));
  EXPECT_EQ(tw.scene().Find("BGM")->GetComponent<platform::MusicPlayer>()->clip,
            &content::MusicBank::Of(tw.world()).Clip(content::Music::kEverlastingDarkness));
}

// From a step before his gate: the examine presents the Night King, the fight begins 8.2 s
// later; at his fall "SubEnd0" and his medal are stored, the medal window shows, the exit gate
// takes the hero home, and the gate stays shut on the next visit; the bar has nothing left to ask.
TEST_F(EverlastingDarkness, TheNightKingsFallStoresSubEnd0AndHisMedal) {
  tw.store().SetInt("LANG", 1);
  Load(content::StartArea::Id::kDarknessBoss);
  auto* boss = tw.scene().Find("Night King")->GetComponent<enemies::MainBossController>();
  auto* gate = tw.scene().Find("NightKingGate")->GetComponent<dungeon::BossGateController>();
  tw.AdvanceSeconds(0.5f);
  ASSERT_TRUE(pc->m_SerchBtn->activeSelf()) << "a step before the gate, its examine button shows";
  tw.TapAction(platform::InputAction::kExamine);
  tw.AdvanceSeconds(8.0f);
  EXPECT_FALSE(boss->m_Execute);
  EXPECT_GT((hero->position() - L::kOrigin).z, 100.0f) << "on the top platform";
  tw.AdvanceSeconds(0.4f);
  ASSERT_TRUE(boss->m_Execute);
  while (!boss->m_DeathFlag) boss->PUB_DamegeHit(2000, 0);
  tw.AdvanceSeconds(4);
  EXPECT_EQ(tw.store().GetInt("SubEnd0"), 1);
  EXPECT_EQ(tw.store().GetInt("BossEnd0"), 0) << "the sub stage's own key";
  EXPECT_EQ(tw.store().GetInt("Medal30"), 1);
  EXPECT_TRUE(tw.scene().Find("GetNewMedalWindow")->GetComponent<platform::WindowToggle>()->isOn());
  tw.AdvanceSeconds(7.5f);
  EXPECT_FALSE(area->activeSelf()) << "home in the hub";
  area->SetActive(true);
  EXPECT_FALSE(gate->m_Coll->enabled());
  EXPECT_FALSE(gate->m_EF->activeSelf());
  tw.scene().Find("HintBar")->GetComponent<dungeon::HintBarMessage>()->PUB_Message(dungeon::THE_DARK);
  EXPECT_EQ(HintBarText(), std::string(dungeon::HintBarMessage::m_TheDarkMes[1][boot::EN]));
}

}  // namespace
