#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class FloatingTextDisplay;
class Text;
}  // namespace platform

namespace content {

// Keeps the UI gallery moving: a burst of floating texts of every kind, again and again.
class UIGalleryDirector : public platform::Component {
 public:
  platform::FloatingTextDisplay* floatingTexts = nullptr;
  float firstDelay = 0.7f;  // seconds; a screenshot at 1 s catches the first burst at its brightest
  float interval = 1.6f;    // seconds between bursts

  void Start() override;
  void Burst();
};

}  // namespace content
