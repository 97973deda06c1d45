#pragma once
#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace hub {

class MainMedalWindow;

// Announces a medal just dropped ("GetNewMedalWindow"), on the window toggle of its own object.
// The one who dropped it has stored it already; this window stores nothing.
class MainGetNewMedalWindow : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_Title{"魔物メダルを入手しました!", "I got the Monster Medal!"};

  // Set in the scene.
  MainMedalWindow* m_MedalWind = nullptr;  // whose catalogue names the medal
  platform::Text* m_MedalTitle = nullptr;
  platform::Text* m_MedalName = nullptr;
  platform::Text* m_MedalExpText = nullptr;

  void Awake() override;
  // `idx`: the monster kind whose medal was dropped; outside the catalogue it reads as the
  // nearest kind.
  void PUB_Open(int idx);
};

}  // namespace hub
