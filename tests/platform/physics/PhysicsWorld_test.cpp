/*
 * Checks when the physics world reports enter, stay and exit between volumes, and what happens
 * when volumes are switched, changed or destroyed between steps or inside a callback. Most cases
 * are scripts for one sensor and one body: a step changes the scene, one frame runs, and the
 * recorders on both objects write what they were told into a shared journal. The journal is
 * compared after each frame, so the order of the callbacks counts as well as their presence. Two
 * separate tests cover a volume that meets several receivers and the change of scenes.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::BoxCollider;
using platform::Collider;
using platform::GameObject;
using platform::PhysicsWorld;
using platform::Scene;
using platform::SphereCollider;
using platform::Vec3;
using Journal = std::vector<std::string>;

// Writes each contact as "<kind> <own object> < <other object>" and runs an optional reaction.
class ContactRecorder : public platform::Component {
 public:
  // The recorder keeps only a reference, so the journal has to outlive the world that holds the
  // component.
  explicit ContactRecorder(Journal& journal) : journal_(journal) {}
  std::function<void(Collider&)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    // Noted before the reaction runs, so the entry is there even when the reaction switches off or
    // destroys the other object.
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* kind, Collider& other) {
    journal_.push_back(std::string(kind) + " " + gameObject().name() + "<" + other.gameObject().name());
  }
  Journal& journal_;
};

// Handles to the scene under test, filled while it is built and then passed to the setup and to
// the steps.
struct Parts {
  GameObject* sensor;
  GameObject* body;
  Collider* sensorVolume;
  Collider* bodyVolume;
  ContactRecorder* sensorRecorder;
  Scene* scene;
};

// One frame of a script: before runs ahead of the frame and may be null, and expected is the full
// list of callbacks of that frame.
struct Step {
  std::function<void(Parts&)> before;
  Journal expected;
};

struct ContactCase {
  const char* name;
  std::function<void(Parts&)> setup;  // runs while the scene is built
  std::vector<Step> steps;
};

// The radii are 1 and 0.5, so the volumes overlap below a distance of 1.5; 0.8 is well inside, and
// 9 is well outside.
void PlaceBodyAtSensor(Parts& p) {
  p.body->transform().SetPosition(Vec3(0.8f, 0, 0));
}
void MoveBodyAway(Parts& p) {
  p.body->transform().SetPosition(Vec3(9, 0, 0));
}

// The sensor is told first. The cases that react inside the sensor's callback rely on this order.
const Journal kEnterBoth{"enter Sensor<Body", "enter Body<Sensor"};
const Journal kStayBoth{"stay Sensor<Body", "stay Body<Sensor"};
const Journal kExitBoth{"exit Sensor<Body", "exit Body<Sensor"};
const Journal kNothing{};

// Switching a volume or its object off drops its contacts without an exit, and switching it on
// again gives a new enter, even if both happen between two frames. Clearing isTrigger is
// different: the volume stays in the world, so both sides get an exit. At least one of the two
// volumes must be a trigger for a contact to be reported.
const ContactCase kCases[] = {
    {"EnterThenStayThenExit",
     nullptr,
     {{PlaceBodyAtSensor, kEnterBoth}, {nullptr, kStayBoth}, {MoveBodyAway, kExitBoth}, {nullptr, kNothing}}},
    {"TouchingIsNotOverlapping",
     nullptr,
     {{[](Parts& p) { p.body->transform().SetPosition(Vec3(1.5f, 0, 0)); }, kNothing}}},
    {"DisablingForgetsSilentlyAndEnablingEntersAnew",
     nullptr,
     {{PlaceBodyAtSensor, kEnterBoth},
      {[](Parts& p) { p.sensorVolume->SetEnabled(false); }, kNothing},
      {MoveBodyAway, kNothing},
      {PlaceBodyAtSensor, kNothing},
      {[](Parts& p) { p.sensorVolume->SetEnabled(true); }, kEnterBoth}}},
    {"RearmingWithinOneStepEntersAnew",
     nullptr,
     {{PlaceBodyAtSensor, kEnterBoth},
      {[](Parts& p) {
         p.sensorVolume->SetEnabled(false);
         p.sensorVolume->SetEnabled(true);
       },
       kEnterBoth},
      {nullptr, kStayBoth}}},
    {"DeactivatingTheObjectForgetsSilently",
     nullptr,
     {{PlaceBodyAtSensor, kEnterBoth},
      {[](Parts& p) { p.body->SetActive(false); }, kNothing},
      {[](Parts& p) { p.body->SetActive(true); }, kEnterBoth}}},
    {"DeactivatingInACallbackSkipsTheRestOfTheContact",
     [](Parts& p) {
       // The reaction runs in the sensor's enter, before the body has been told. The body is
       // inactive by then, so its own enter is left out.
       p.sensorRecorder->onEnter = [](Collider& other) { other.gameObject().SetActive(false); };
     },
     {{PlaceBodyAtSensor, {"enter Sensor<Body"}}, {nullptr, kNothing}, {MoveBodyAway, kNothing}}},
    {"DisablingTheOtherVolumeInACallbackSkipsItsSide",
     [](Parts& p) { p.sensorRecorder->onEnter = [](Collider& other) { other.SetEnabled(false); }; },
     {{PlaceBodyAtSensor, {"enter Sensor<Body"}}, {nullptr, kNothing}}},
    {"DestroyingInACallbackEndsWithoutExit",
     [](Parts& p) {
       // The reaction runs after setup has returned, so it captures the scene itself and not p.
       // The body still gets its enter in this step, unlike after SetActive(false), and no exit
       // follows later.
       p.sensorRecorder->onEnter = [&scene = *p.scene](Collider& other) {
         scene.Destroy(other.gameObject());
       };
     },
     {{PlaceBodyAtSensor, kEnterBoth}, {nullptr, kNothing}, {nullptr, kNothing}}},
    {"TriggerAgainstTrigger",
     [](Parts& p) { p.bodyVolume->isTrigger = true; },
     {{PlaceBodyAtSensor, kEnterBoth}, {nullptr, kStayBoth}}},
    {"SolidAgainstSolidGivesNoContact",
     [](Parts& p) { p.sensorVolume->isTrigger = false; },
     {{PlaceBodyAtSensor, kNothing}, {nullptr, kNothing}}},
    {"AVolumeTurnedSolidEndsItsContactsWithExit",
     nullptr,
     {{PlaceBodyAtSensor, kEnterBoth},
      {[](Parts& p) { p.sensorVolume->isTrigger = false; }, kExitBoth},
      {nullptr, kNothing}}},
    {"AVolumeTurnedTriggerEnters",
     [](Parts& p) { p.sensorVolume->isTrigger = false; },
     {{PlaceBodyAtSensor, kNothing}, {[](Parts& p) { p.sensorVolume->isTrigger = true; }, kEnterBoth}}},
    {"VolumesOfOneObjectNeverTouch",
     [](Parts& p) {
       auto& second = p.sensor->AddComponent<SphereCollider>();
       second.isTrigger = true;
     },
     {{nullptr, kNothing}}},
    {"TheMoverCapsuleIsAVolume",
     [](Parts& p) {
       // With the sphere off, only the controller's capsule can cause the contacts.
       p.bodyVolume->SetEnabled(false);
       p.body->AddComponent<platform::CharacterController>().height = 1;
     },
     {{PlaceBodyAtSensor, kEnterBoth}, {MoveBodyAway, kExitBoth}}},
    {"AnOversizedTriggerSeesEverythingInside",
     [](Parts& p) {
       p.sensorVolume->SetEnabled(false);
       auto& huge = p.sensor->AddComponent<BoxCollider>();
       huge.isTrigger = true;
       // Around its centre the box spans x from -400 to 0 and z from -200 to 200. The body at x =
       // 9 starts outside, and (-390, 0, -190) is still inside, close to a corner, so the contact
       // has to continue as a stay.
       huge.size = Vec3(400, 20, 400);
       huge.center = Vec3(-200, 0, 0);
     },
     {{nullptr, kNothing},
      {[](Parts& p) { p.body->transform().SetPosition(Vec3(-150, 0, 30)); }, kEnterBoth},
      {[](Parts& p) { p.body->transform().SetPosition(Vec3(-390, 0, -190)); }, kStayBoth},
      {MoveBodyAway, kExitBoth}}},
};

class Contacts : public ::testing::TestWithParam<ContactCase> {
 protected:
  // Declared before the world so that it is destroyed after it, since the recorders refer to it.
  Journal journal;
  testworld::TestWorld world;
};

TEST_P(Contacts, FollowTheScript) {
  const ContactCase& c = GetParam();
  Parts parts{};
  world.Build([&](Scene& scene) {
    parts.scene = &scene;
    parts.sensor = &scene.CreateObject("Sensor");
    auto& sensorVolume = parts.sensor->AddComponent<SphereCollider>();
    sensorVolume.isTrigger = true;
    sensorVolume.radius = 1;
    parts.sensorVolume = &sensorVolume;
    parts.sensorRecorder = &parts.sensor->AddComponent<ContactRecorder>(journal);
    parts.body = &scene.CreateObject("Body");
    parts.body->transform().SetPosition(Vec3(9, 0, 0));
    parts.bodyVolume = &parts.body->AddComponent<SphereCollider>();
    parts.body->AddComponent<ContactRecorder>(journal);
    // Runs last, when the parts are all in place, and still before the first frame.
    if (c.setup) c.setup(parts);
  });
  for (size_t i = 0; i < c.steps.size(); ++i) {
    if (c.steps[i].before) c.steps[i].before(parts);
    world.StepFrames(1);
    // The exchange empties the journal, so a step sees only the callbacks of its own frame.
    EXPECT_EQ(std::exchange(journal, {}), c.steps[i].expected) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Semantics, Contacts, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Tags compared by the receiving side: the first damage volume that a sword volume touches
// switches it off, so a swing through two monsters hurts one.
TEST(ContactDispatch, AVolumeSwitchedOffByTheFirstReceiverReachesNoOther) {
  Journal journal;
  testworld::TestWorld world;
  int hits = 0;
  BoxCollider* sword = nullptr;
  world.Build([&](Scene& scene) {
    // With the default radius of 0.5 the two spheres meet at x = 0 without overlapping, so they
    // give each other no contact. The sword spans -1.5 to 1.5 and reaches both.
    for (float x : {-0.5f, 0.5f}) {
      GameObject& monster = scene.CreateObject("Monster");
      monster.transform().SetPosition(Vec3(x, 0, 0));
      monster.AddComponent<SphereCollider>().isTrigger = true;
      monster.AddComponent<ContactRecorder>(journal).onEnter = [&](Collider& other) {
        if (!other.gameObject().CompareTag("Sword")) return;
        other.SetEnabled(false);
        ++hits;
      };
    }
    GameObject& blade = scene.CreateObject("Blade");
    blade.SetTag("Sword");
    sword = &blade.AddComponent<BoxCollider>();
    sword->isTrigger = true;
    sword->size = Vec3(3, 0.2f, 0.2f);
    // Off at first, so that the opening frame brings no hit and the swing starts when the test
    // enables it.
    sword->SetEnabled(false);
  });
  world.StepFrames(1);
  journal.clear();
  sword->SetEnabled(true);
  // Three frames show that the second monster isn't hit later either, as the sword stays off after
  // the first hit.
  world.StepFrames(3);
  EXPECT_EQ(hits, 1);
  sword->SetEnabled(true);
  world.StepFrames(1);
  EXPECT_EQ(hits, 2) << "the next swing switches it on again and hits again";
}

TEST(ContactDispatch, ASceneChangeForgetsEveryVolume) {
  testworld::TestWorld world;
  world.LoadScene("A", [](Scene& scene) { scene.CreateObject("v").AddComponent<SphereCollider>(); });
  world.StepFrames(1);
  PhysicsWorld& physics = PhysicsWorld::Of(world.world());
  EXPECT_EQ(physics.VolumeCount(), 1);
  world.LoadScene("B", [](Scene&) {});
  // No frame has run since the load, so the volumes must be gone as soon as the scene changes. The
  // same PhysicsWorld reference is used before and after.
  EXPECT_EQ(physics.VolumeCount(), 0);
}

}  // namespace
