/*
 * Times a physics step over a crowded area by calling the physics service directly, so no full
 * world frame is counted. The constructor lays out the volumes and notes where each mover started;
 * every step then places the movers around those points and runs the physics. The layout draws no
 * random numbers, so runs are comparable.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/SphereCollider.hpp"

namespace {
using platform::GameObject;
using platform::Vec3;

// An area of 1,000 volumes over 200 × 200 units: 600 solid boxes of level geometry and a floor,
// 200 resting sensors and 200 movers' volumes that walk in circles, as monsters and weapons do.
class Area {
 public:
  Area() : world_(std::make_unique<platform::SaveStore>(), 7) {
    world_.AddService<platform::PhysicsWorld>(world_);  // the one engine layer measured here
    platform::Scene::BuildScope scope(world_.scene());
    Solid(Vec3(0, -0.5f, 0), Vec3(200, 1, 200));
    for (int i = 0; i < 599; ++i) Solid(Spot(i, 599), Vec3(2, 3, 0.4f + (i % 5)));
    for (int i = 0; i < 200; ++i) {
      // Index runs from 3 to 1,396, below the count of 1,400, so the sensors spread over the whole
      // disc.
      GameObject& sensor = Object(Spot(i * 7 + 3, 1400));
      auto& volume = sensor.AddComponent<platform::SphereCollider>();
      volume.isTrigger = true;
      volume.radius = 2;
    }
    for (int i = 0; i < 200; ++i) {
      GameObject& mover = Object(Spot(i * 11 + 5, 2200));
      if (i % 2 == 0)
        mover.AddComponent<platform::CapsuleCollider>();
      else
        mover.AddComponent<platform::BoxCollider>().isTrigger = true;
      movers_.push_back(&mover);
      homes_.push_back(mover.transform().position());
    }
  }

  void Step() {
    step_ += 1;
    const float angle = static_cast<float>(step_) * 0.05f;
    // Works from the home, not the last position, so the circles cannot drift. At radius 3, 0.05
    // radians a step moves a mover about 0.15 units, a lap in some 126 steps; adding i keeps them
    // out of phase.
    for (size_t i = 0; i < movers_.size(); ++i)
      movers_[i]->transform().SetPosition(homes_[i] +
                                          Vec3(std::cos(angle + i), 0, std::sin(angle + i)) * 3.0f);
    physics().Step();
  }
  platform::PhysicsWorld& physics() { return platform::PhysicsWorld::Of(world_); }

 private:
  // Turning by the golden angle while the radius grows with the square root spaces points evenly
  // over a disc. While i is below count the radius stays under 95, inside the floor's half-width
  // of 100 even with a mover's 3-unit circle added.
  static Vec3 Spot(int i, int count) {
    const float golden = 2.39996323f;
    const float radius = 95.0f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    return Vec3(radius * std::cos(golden * i), 1, radius * std::sin(golden * i));
  }
  GameObject& Object(Vec3 position) {
    GameObject& o = world_.scene().CreateObject("v");
    o.transform().SetPosition(position);
    return o;
  }
  void Solid(Vec3 position, Vec3 size) {
    GameObject& o = Object(position);
    // Turns each box by its own x, so the walls face many ways; the floor, at x = 0, stays square.
    o.transform().SetLocalEulerAngles(Vec3(0, position.x * 7, 0));
    o.AddComponent<platform::BoxCollider>().size = size;
  }

  platform::World world_;
  std::vector<GameObject*> movers_;
  std::vector<Vec3> homes_;
  long step_ = 0;
};

void BM_PhysicsStepThousandVolumes(benchmark::State& state) {
  Area area;
  for (int i = 0; i < 100; ++i) area.Step();  // the grid's buckets reach their steady size
  for (auto _ : state) area.Step();
  state.counters["volumes"] = area.physics().VolumeCount();
}
BENCHMARK(BM_PhysicsStepThousandVolumes)->Unit(benchmark::kMicrosecond);

}  // namespace
