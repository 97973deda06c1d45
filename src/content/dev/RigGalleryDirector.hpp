#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace content {

// Plays every state of the hero's state machine in turn on the gallery's hero, naming each one on
// screen and in the log (with each animation event), and moves the weapon models on the draw and put-away
// events as the hero does, so both can be checked by eye.
class RigGalleryDirector : public platform::Component {
 public:
  // Set by the scene builder.
  platform::Animator* animator = nullptr;
  platform::GameObject* sword = nullptr;
  platform::GameObject* shield = nullptr;
  platform::GameObject* swordHand = nullptr;
  platform::GameObject* shieldHand = nullptr;
  platform::GameObject* swordBack = nullptr;
  platform::GameObject* shieldBack = nullptr;
  // Hammer, axe and bow, in the order of the hero's weapons after the sword.
  std::vector<platform::GameObject*> tools;
  platform::Text* clipName = nullptr;  // the state shown now
  platform::Text* counter = nullptr;   // "n / count", 1-based

  void Start() override;
  void Update() override;

  // The entry shown now, 0-based; the list repeats.
  int entry() const { return entry_; }

 private:
  struct Resolved {
    int state;
    float seconds;
  };
  void Begin(int entry);
  void Caption(const char* state, bool running);
  void OnEvent(std::string_view event);
  void Carry(bool inHand);
  void ShowOnly(int weapon);

  std::vector<Resolved> resolved_;
  std::vector<int> sheathe_;
  int speed_ = -1;
  int entry_ = 0;
  float remaining_ = 0;  // seconds of the current entry
};

}  // namespace content
