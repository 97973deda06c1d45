// The three obstacles: HammerBrakeObject, AxeBrakeObject and ToolBrakeObject.
#include <gtest/gtest.h>

#include <functional>

#include "dungeon/AxeBrakeObject.hpp"
#include "dungeon/DungeonRig.hpp"
#include "dungeon/HammerBrakeObject.hpp"
#include "dungeon/ToolBrakeObject.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace {

// The fields every kind shares, set as the scene builder does.
template <class Obstacle>
void Wire(platform::Scene& s, Obstacle& o, bool keyActive) {
  // The rock and the effect are both children of the obstacle, and the effect is not under the
  // rock. Switching `m_BreakObj` off therefore leaves the particles running, and a search down
  // from the root still finds them.
  o.m_BreakObj = &s.CreateObject("Rock", &o.gameObject());
  o.m_Ef = &s.CreateObject("Shatter", &o.gameObject()).template AddComponent<platform::ParticleSystem>();
  o.m_Ef->playOnAwake = false;
  // With true, breaking writes 1 under the key below and a later build reads it back. With false
  // the key is neither read nor written, though it is set all the same.
  o.m_KeyActive = keyActive;
  o.m_Key = "ForestRock2";
}

// One row for each obstacle class, so the same tests run over all three. `add` hides the component
// type behind a std::function; the tests then need only the returned object and the tag expected
// to break it.
struct Kind {
  const char* name;
  const char* breakingTag;
  // Adds the obstacle to `root` and returns what it breaks.
  std::function<platform::GameObject*(platform::Scene&, platform::GameObject&, bool,
                                      const platform::AudioClip&)>
      add;
};

const Kind kKinds[] = {
    {"hammer", "Hammer",
     [](platform::Scene& s, platform::GameObject& root, bool keyActive, const platform::AudioClip& sound) {
       auto& o = root.AddComponent<dungeon::HammerBrakeObject>();
       Wire(s, o, keyActive);
       o.m_DamegeSE = &sound;
       return o.m_BreakObj;
     }},
    {"axe", "Axe",
     [](platform::Scene& s, platform::GameObject& root, bool keyActive, const platform::AudioClip& sound) {
       auto& o = root.AddComponent<dungeon::AxeBrakeObject>();
       Wire(s, o, keyActive);
       o.m_DamegeSE = &sound;
       return o.m_BreakObj;
     }},
    {"arrow seal", "Arrow",
     [](platform::Scene& s, platform::GameObject& root, bool keyActive, const platform::AudioClip& sound) {
       auto& o = root.AddComponent<dungeon::ToolBrakeObject>();
       Wire(s, o, keyActive);
       o.m_BrakeSE = &sound;
       // This kind takes its breaking tool as a number, and the row pairs 3 with the tag "Arrow";
       // change one and the other must follow. Its sound field also has another name than in the
       // other two, which is why the sound is not set in Wire.
       o.m_tool = 3;
       return o.m_BreakObj;
     }},
};

// Holds the breaking tag of each row plus "Sword", "Ball" and "Player", which must break none of
// them. A new kind with a new tag needs it added here, or the other kinds are not tried against
// it.
const char* kAllTags[] = {"Sword", "Hammer", "Axe", "Arrow", "Ball", "Player"};

struct ObstacleRig {
  testworld::TestWorld tw;
  dungeontest::DungeonRig rig;
  platform::GameObject* breaks = nullptr;
  platform::GameObject* root = nullptr;

  // Must run before HitWith, which reads `root`. Flags the obstacle should find on loading have to
  // be in the store before this call, because the frame stepped at its end already lets the
  // obstacle act on them.
  void Build(const Kind& kind, bool keyActive) {
    rig.Build(tw, [&](platform::Scene& s) {
      root = &s.CreateObject("Obstacle");
      root->transform().SetPosition(platform::Vec3(20, 0, 0));
      auto& volume = root->AddComponent<platform::SphereCollider>();
      volume.isTrigger = true;
      volume.radius = 1.5f;
      breaks = kind.add(s, *root, keyActive, rig.sound);
    });
    tw.StepFrames(1);
  }
  // A volume tagged `tag` swung into the obstacle, as the hero's tool volumes come.
  void HitWith(const char* tag) {
    // The small sphere (0.3) is put at the centre of the obstacle's trigger (1.5), so they overlap
    // from the start. Two frames let the contact be reported; the volume is then destroyed and one
    // more frame stepped, so that the next tag arrives alone.
    platform::GameObject& hit = tw.scene().CreateObject(std::string("Hit") + tag);
    hit.SetTag(tag);
    hit.transform().SetPosition(root->transform().position());
    hit.AddComponent<platform::SphereCollider>().radius = 0.3f;
    tw.StepFrames(2);
    tw.scene().Destroy(hit);
    tw.StepFrames(1);
  }
};

TEST(BrakeObjects, OnlyTheirOwnToolBreaksThemForGood) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ObstacleRig r;
    r.Build(kind, true);
    for (const char* tag : kAllTags) {
      // The wrong tags all go first against the same obstacle, since its own tag would end the
      // test's use of it.
      if (std::string(tag) == kind.breakingTag) continue;
      r.HitWith(tag);
      EXPECT_TRUE(r.breaks->activeSelf()) << tag << " does nothing";
    }
    EXPECT_EQ(r.tw.store().GetInt("ForestRock2"), 0);
    r.HitWith(kind.breakingTag);
    EXPECT_FALSE(r.breaks->activeSelf());
    EXPECT_EQ(r.tw.store().GetInt("ForestRock2"), 1);
    EXPECT_TRUE(r.root->GetComponentInChildren<platform::ParticleSystem>(true)->IsAlive());

    ObstacleRig again;  // the scene loaded anew on the same save
    again.tw.store().SetInt("ForestRock2", 1);
    again.Build(kind, true);
    EXPECT_FALSE(again.breaks->activeSelf());
  }
}

TEST(BrakeObjects, AnUnrememberedObstacleIsWholeAgainOnLoading) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ObstacleRig r;
    r.tw.store().SetInt("ForestRock2", 1);  // a stored value it never reads
    r.Build(kind, false);
    EXPECT_TRUE(r.breaks->activeSelf());
    // Cleared after the build so that the last check can tell: had the preset 1 stayed, a 0 or 1
    // written by breaking could not be told from it.
    r.tw.store().SetInt("ForestRock2", 0);
    r.HitWith(kind.breakingTag);
    EXPECT_FALSE(r.breaks->activeSelf());
    EXPECT_EQ(r.tw.store().GetInt("ForestRock2"), 0) << "nothing stored";
  }
}

}  // namespace
