#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class Animator;
class Camera;
class Canvas;
class RectTransform;
class Text;
}  // namespace platform

namespace content {

// Plays the monsters' states in step on every monster of the gallery (idle, move, attack, hit,
// die), names the state in the caption and in the log, shows each monster's last animation event
// under its name, and keeps each name label under its monster at any aspect.
class MonsterGalleryDirector : public platform::Component {
 public:
  struct Exhibit {
    platform::Animator* animator = nullptr;
    platform::RectTransform* label = nullptr;  // anchored where the monster's feet are seen
    platform::Text* event = nullptr;           // the last animation event it fired
  };

  // Set by the scene builder.
  std::vector<Exhibit> exhibits;
  platform::Camera* camera = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::Text* stateName = nullptr;
  // Metres from the row's middle to its outer edge: the camera backs off until the row fits.
  float rowHalfWidth = 8;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // The state shown now, an index into the playlist; it repeats.
  int entry() const { return entry_; }

 private:
  void Begin(int entry);
  void FitCamera(float aspect);

  platform::Vec3 target_{0};      // where the camera looks
  platform::Vec3 back_{0, 0, 1};  // from the target toward the camera
  float nearest_ = 0;             // the camera's distance as built
  int move_ = -1;
  int attack_ = -1;
  int hit_ = -1;
  int die_ = -1;
  int entry_ = 0;
  float remaining_ = 0;  // seconds of the current entry
};

}  // namespace content
