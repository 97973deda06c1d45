#pragma once
#include "platform/tween/Tween.hpp"

namespace platform {
class CameraBrain;
class Component;
class GameObject;
class Graphic;
class VirtualCamera;
}  // namespace platform
namespace player {
class MainPlayerController;
}

namespace dungeon {

// The presentation steps every puzzle's cut-scene is made of: the HUD hidden, the puzzle's camera
// taking the view, the camera brain's blend, the black screen and the hero held. It remembers what
// it has changed and not yet put back, so a scene broken off (its area switched off by the return
// orb, a retry or a gate) restores exactly that and the game stays playable.
class SwitchCutScene {
 public:
  static constexpr int kCameraOnPriority = 50;  // above the hero's and the death camera's
  static constexpr float kBlackSeconds = 0.5f;  // every fade to black and back

  struct Refs {
    platform::GameObject* canvas = nullptr;     // the HUD
    platform::VirtualCamera* vcam = nullptr;    // aimed at the puzzle's object
    platform::CameraBrain* brain = nullptr;     // on "DangeonCamera"
    platform::GameObject* blackFade = nullptr;  // a full-screen black image; null for scenes without
    player::MainPlayerController* hero = nullptr;
  };

  // The owner's tweens drive the fades. The references are the owner's scene fields, already set.
  void Bind(platform::Component& owner, const Refs& refs);

  void HudOff();
  void HudOn();
  void CameraOn();
  void CameraOff();
  void CutBlend();
  void EaseInBlend();
  // Shows the black image and fades it in.
  void BlackIn();
  // Fades the shown black image to `alpha` after `delay` seconds.
  void BlackFade(float alpha, float delay);
  void BlackOut(float delay) { BlackFade(0, delay); }
  // Hides the black image.
  void BlackEnd();
  void Hold();
  void Free();

  // Puts back whatever the scene still has changed: HUD on, camera off, ease-in blend, no black,
  // the hero free.
  void Restore();
  bool Changed() const { return hudOff_ || cameraOn_ || cut_ || blackShown_ || held_; }

 private:
  platform::Component* owner_ = nullptr;
  Refs refs_;
  platform::Graphic* black_ = nullptr;
  platform::Tween blackTween_;
  bool hudOff_ = false;
  bool cameraOn_ = false;
  bool cut_ = false;
  bool blackShown_ = false;
  bool held_ = false;
};

}  // namespace dungeon
