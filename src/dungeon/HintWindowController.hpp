#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace platform {
class CameraBrain;
class Text;
class VirtualCamera;
class WindowToggle;
}  // namespace platform

namespace dungeon {

// A hint sign in a stage (tag "WindowEvent"): examined, it opens the shared hint window
// ("HintWindow") with its own text while the close-up camera ("PlayerLookVC") looks at the hero.
class HintWindowController : public platform::Component {
 public:
  static constexpr int kLookPriority = 21;   // above the hero's own camera while the hint shows
  static constexpr float kLookBlend = 0.5f;  // seconds of the cut to the close-up and back
  static constexpr float kPlayBlend = 2;     // seconds: the brain's usual blend, restored after
  // The close-up's lens is a perspective one, whose near plane must stay in front of it: the
  // nearest that keeps the depth buffer usable, so the hero's face is never cut.
  static constexpr float kLookNearClip = 0.01f;

  // Set in the scene: the sign's hint.
  std::string m_MesJP;
  std::string m_MesEN;

  void Awake() override;
  void PUB_Open();
  void PUB_Close();
  void LateCamSpeedFix();

 private:
  platform::WindowToggle* m_Window = nullptr;
  platform::Text* m_HintMes = nullptr;
  platform::VirtualCamera* m_VCam = nullptr;
  platform::CameraBrain* m_BCam = nullptr;
};

}  // namespace dungeon
