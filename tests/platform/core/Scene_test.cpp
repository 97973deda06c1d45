/*
 * Pins down when scene objects receive their hooks and in what order. Recorder components write
 * each hook to a shared journal; a test builds objects, steps frames or changes state, then takes
 * the journal and compares it with the expected list. The rules that emerge are that a Build holds
 * back waking until its builder returns, that objects spawned during the resulting wake pass queue
 * behind those already waiting, and that destruction waits for the end of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.hpp"
#include "support/TestWorld.hpp"

namespace {
using platform::GameObject;
using platform::Scene;

// Writes every hook it receives, prefixed with its name, into a shared journal.
class Recorder : public platform::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

class SceneTest : public ::testing::Test {
 protected:
  // The recorder carries the object's own name, so entries read like a.Awake. Inside a Build the
  // object is still asleep on return, which lets a test deactivate it before it ever wakes.
  GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject& o = world.scene().CreateObject(name, parent);
    o.AddComponent<Recorder>(journal, name);
    return o;
  }
  // Empties the journal as it returns it, so each check sees only the hooks since the previous
  // Take.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testworld::TestWorld world;
};

using Journal = std::vector<std::string>;

TEST_F(SceneTest, BuiltObjectsWakeWhenTheBuildEndsThenStartBeforeTheirFirstUpdate) {
  world.Build([&](Scene&) {
    Make("a");
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the builder still sets fields";
  });
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
  world.StepFrames(1);
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, ObjectCreatedInactiveWakesOnFirstActivation) {
  GameObject* o = nullptr;
  world.Build([&](Scene&) {
    o = &Make("a");
    // Switched off before the build ends, so the wake pass skips it and Awake is still owed when
    // it is first activated.
    o->SetActive(false);
  });
  world.StepFrames(2);
  EXPECT_TRUE(Take().empty());
  o->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable"})) << "Awake runs once only";
}

TEST_F(SceneTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
  GameObject *parent = nullptr, *child = nullptr, *hidden = nullptr;
  world.Build([&](Scene&) {
    parent = &Make("p");
    child = &Make("c", parent);
    hidden = &Make("h", parent);
    // Turned off by its own flag, not through the parent, so the parent's return must leave it
    // off.
    hidden->SetActive(false);
  });
  world.StepFrames(1);
  Take();
  parent->SetActive(false);
  EXPECT_EQ(Take(), (Journal{"p.OnDisable", "c.OnDisable"}));
  // The parent's state shows only in activeInHierarchy; the child's own flag is untouched, which
  // is what lets it come back later.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  world.StepFrames(1);
  EXPECT_TRUE(Take().empty()) << "inactive objects get no updates";
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"p.OnEnable", "c.OnEnable"})) << "the child that was off itself stays off";
}

TEST_F(SceneTest, DisabledComponentWakesButIsNotEnabledOrStarted) {
  world.Build([&](Scene&) { Make("a").GetComponent<Recorder>()->SetEnabled(false); });
  EXPECT_EQ(Take(), (Journal{"a.Awake"}));
  world.StepFrames(1);
  EXPECT_TRUE(Take().empty());
  world.scene().Find("a")->GetComponent<Recorder>()->SetEnabled(true);
  world.StepFrames(1);
  EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, RemovalIsDeferredToTheEndOfTheFrame) {
  GameObject* o = nullptr;
  world.Build([&](Scene&) { o = &Make("a"); });
  world.StepFrames(1);
  Take();
  // The raw pointer dangles after the frame that removes the object, so the later check goes
  // through a Ref.
  platform::Ref<GameObject> ref(o);
  world.scene().Destroy(*o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_EQ(world.scene().Find("a"), nullptr) << "but no longer found";
  // The doomed object still gets all of this frame's updates before OnDisable and OnDestroy.
  world.StepFrames(1);
  EXPECT_EQ(Take(), (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref) << "a checked handle reads empty once the object is gone";
}

TEST_F(SceneTest, DestroyedWhileInactiveGetsOnlyOnDestroyAndNeverWokenGetsNothing) {
  GameObject *woken = nullptr, *sleeper = nullptr;
  world.Build([&](Scene&) {
    woken = &Make("w");
    sleeper = &Make("s");
    sleeper->SetActive(false);
  });
  // OnDisable arrives here and is discarded by Take, so the removal has only OnDestroy left to
  // send. The sleeper never had Awake, so it gets no matching OnDestroy.
  woken->SetActive(false);
  Take();
  world.scene().Destroy(*woken);
  world.scene().Destroy(*sleeper);
  world.StepFrames(1);
  EXPECT_EQ(Take(), (Journal{"w.OnDestroy"}));
}

TEST_F(SceneTest, DestroyingAParentRemovesTheSubtreeAfterTimedDelay) {
  GameObject *parent = nullptr, *child = nullptr;
  world.Build([&](Scene&) {
    parent = &Make("p");
    child = &Make("c", parent);
  });
  platform::Ref<GameObject> childRef(child);
  world.scene().Destroy(*parent, 0.1f);
  // 0.1 seconds is five frames of 0.02: the child must survive four and be gone after six.
  world.StepFrames(4);
  EXPECT_TRUE(childRef);
  world.StepFrames(2);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.scene().ObjectCount(), 0u);
}

TEST_F(SceneTest, InstantiateWakesTheWholeTemplateAtOnce) {
  const platform::Template tmpl = [&](GameObject& root) {
    root.SetName("root");
    root.AddComponent<Recorder>(journal, "root");
    GameObject& child = root.scene().CreateObject("child", &root);
    child.AddComponent<Recorder>(journal, "child");
    EXPECT_TRUE(journal.empty());
  };
  GameObject& made = world.scene().Instantiate(tmpl, nullptr, {1, 2, 3}, platform::Quat(1, 0, 0, 0));
  EXPECT_EQ(Take(), (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(made.transform().position(), platform::Vec3(1, 2, 3));
  EXPECT_EQ(made.FindChild("child")->transform().position(), platform::Vec3(1, 2, 3));
}

// Spawns from its Awake, as a title manager building its windows does; notes around the spawn.
class Spawner : public platform::Component {
 public:
  Spawner(std::vector<std::string>& journal, std::string name, platform::Template spawn)
      : journal_(journal), name_(std::move(name)), spawn_(std::move(spawn)) {}
  // The two notes bracket the spawn: hooks of the spawned object appear between them if it woke
  // inside Instantiate, and after them if it had to wait.
  void Awake() override {
    journal_.push_back(name_ + " begin");
    scene().Instantiate(spawn_);
    journal_.push_back(name_ + " end");
  }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
  platform::Template spawn_;
};

TEST_F(SceneTest, AnAwakeThatSpawnsDoesNotWakeLaterBuiltObjectsInsideIt) {
  const platform::Template spawned = [&](GameObject& root) { root.AddComponent<Recorder>(journal, "s"); };
  world.Build([&](Scene& scene) {
    scene.CreateObject("A").AddComponent<Spawner>(journal, "A", spawned);
    Make("B");
    Make("C");
  });
  // The spawn happens during A's Awake, but B and C were already waiting, so s goes to the back of
  // the line.
  EXPECT_EQ(Take(), (Journal{"A begin", "A end", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable", "s.Awake",
                             "s.OnEnable"}));
}

TEST_F(SceneTest, SpawnsOfSpawnsWakeInTheOrderTheyWereMade) {
  const platform::Template leaf = [&](GameObject& root) { root.AddComponent<Recorder>(journal, "leaf"); };
  const platform::Template middle = [&](GameObject& root) {
    root.AddComponent<Spawner>(journal, "middle", leaf);
    // Made without a scope of its own, still inside the wake pass: it waits too.
    root.scene().CreateObject("plain").AddComponent<Recorder>(journal, "plain");
  };
  world.Build([&](Scene& scene) {
    scene.CreateObject("A").AddComponent<Spawner>(journal, "A", middle);
    Make("B");
  });
  // A's Awake makes middle and plain, which queue behind B. Middle's own Awake then makes leaf,
  // which queues behind plain.
  EXPECT_EQ(Take(), (Journal{"A begin", "A end", "B.Awake", "B.OnEnable", "middle begin", "middle end",
                             "plain.Awake", "plain.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
}

TEST_F(SceneTest, AnAwakeOutsideABuildStillWakesItsSpawnsAfterItself) {
  const platform::Template spawned = [&](GameObject& root) { root.AddComponent<Recorder>(journal, "s"); };
  // With no Build around it, AddComponent wakes the Spawner at once, and no wake pass is running
  // to queue the spawn.
  world.scene().CreateObject("A").AddComponent<Spawner>(journal, "A", spawned);
  EXPECT_EQ(Take(), (Journal{"A begin", "s.Awake", "s.OnEnable", "A end"}))
      << "outside a wake pass an Instantiate wakes its objects before it returns";
}

TEST_F(SceneTest, LookupByNameFindsInactiveObjectsByTagOnlyActiveOnes) {
  world.Build([&](Scene&) {
    GameObject& a = Make("HintBar");
    a.SetTag("Player");
    a.SetActive(false);
    // Shares the tag but is made second, so finding it shows that the inactive first holder was
    // skipped.
    Make("Other").SetTag("Player");
  });
  EXPECT_NE(world.scene().Find("HintBar"), nullptr);
  ASSERT_NE(world.scene().FindWithTag("Player"), nullptr);
  EXPECT_EQ(world.scene().FindWithTag("Player")->name(), "Other");
  EXPECT_NE(world.scene().FindComponent<Recorder>(), nullptr);
}

TEST_F(SceneTest, SceneChangeDestroysTheOldSceneAtTheEndOfTheFrame) {
  world.LoadScene("One", [&](Scene& s) {
    GameObject& o = s.CreateObject("one");
    o.AddComponent<Recorder>(journal, "one");
  });
  world.world().scenes().Register("Two", [&](Scene& s) {
    GameObject& o = s.CreateObject("two");
    o.AddComponent<Recorder>(journal, "two");
  });
  world.StepFrames(1);
  Take();
  world.world().LoadScene("Two");
  // An unregistered name is logged and must not displace the change to Two already requested.
  world.world().LoadScene("Nowhere");
  EXPECT_TRUE(world.log().Contains("\"Nowhere\" is not registered"));
  world.StepFrames(1);
  const Journal j = Take();
  // Ending on two.OnEnable shows that the old scene wrote nothing after the new one woke, and that
  // the new one has not started yet.
  EXPECT_EQ(j.back(), "two.OnEnable");
  EXPECT_EQ(world.scene().name(), "Two");
  EXPECT_EQ(world.scene().Find("one"), nullptr);
}

}  // namespace
