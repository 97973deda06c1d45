#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class Animator;
class Camera;
class ParticleSystem;
class Canvas;
class RectTransform;
class Text;
}  // namespace platform

namespace content {

// Plays the monsters' states in step on every monster of the gallery (idle, move, attack, hit,
// die), names the state in the caption and in the log, shows each monster's last animation event
// under its name, and keeps each name label under its monster (above it, for the row on the
// terrace behind) at any aspect. The bosses beside
// them go through their own states (idle, move, attack, special attack, roar, death), named under
// each boss, with the special attack's charge and burst played on its events as the boss's
// controller plays them.
class MonsterGalleryDirector : public platform::Component {
 public:
  struct Exhibit {
    platform::Animator* animator = nullptr;
    platform::RectTransform* label = nullptr;  // anchored where the monster's feet are seen
    platform::Text* event = nullptr;           // the last animation event it fired
    float labelHeight = 0;                     // metres above its feet where the label hangs
    // A boss's only: its state under its name, its special attack's charge and burst.
    platform::Text* state = nullptr;
    platform::ParticleSystem* charge = nullptr;
    platform::ParticleSystem* burst = nullptr;
  };

  // Set by the scene builder.
  std::vector<Exhibit> exhibits;  // the monsters, left to right
  std::vector<Exhibit> bosses;    // to the right of the monsters
  platform::Camera* camera = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::Text* stateName = nullptr;
  // Metres from the row's middle to its outer edge: the camera backs off until the row fits.
  float rowHalfWidth = 8;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // The state shown now, an index into the monsters' playlist; it repeats.
  int entry() const { return monsters_.entry; }
  // The same for the bosses, in their own playlist.
  int bossEntry() const { return bosses_.entry; }

 private:
  struct Playing {
    int entry = 0;
    float remaining = 0;  // seconds of the current entry
  };
  void Listen(const Exhibit& exhibit);
  void Begin(int entry);
  void BeginBoss(int entry);
  void OnBossEvent(const Exhibit& boss, std::string_view event);
  void FitCamera(float aspect);

  platform::Vec3 target_{0};      // where the camera looks
  platform::Vec3 back_{0, 0, 1};  // from the target toward the camera
  float nearest_ = 0;             // the camera's distance as built
  Playing monsters_;
  Playing bosses_;
};

}  // namespace content
