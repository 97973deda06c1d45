#pragma once
#include <array>
#include <functional>

#include "boot/TextPair.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class GameObject;
class MusicPlayer;
class Text;
class VirtualCamera;
}  // namespace platform

namespace content {

// The game's own rewarded video: a camera flight over Zidodo with the hub's music and a
// countdown, closable early. It reports once how it ended and then removes itself.
class TrailerDirector : public platform::Component {
 public:
  using TextPair = boot::TextPair;
  static constexpr TextPair m_Caption{"スカイピア", "Zidodo"};
  static constexpr TextPair m_Countdown{"報酬まで ", "Reward in "};

  // Set by the builder.
  float m_Seconds = 15;
  std::function<void(bool toTheEnd)> m_Done;
  platform::VirtualCamera* m_Camera = nullptr;
  platform::Text* m_CountdownText = nullptr;
  platform::Text* m_CaptionText = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void BTN_Close() { Finish(false); }

  // Where the flight is after `t` of `seconds`: a widening, sinking circle round the plaza.
  static platform::Vec3 FlightPosition(float t, float seconds);

 private:
  void Finish(bool toTheEnd);
  void ShowCountdown();

  float m_elapsed = 0;
  bool m_finished = false;
  int m_shownSeconds = -1;
  std::array<platform::GameObject*, 2> m_Hidden{};  // the HUD and the mini map, while it plays
  float m_timeScale = 1;
};

// Plays the trailer over whatever the scene shows; `done` hears once how it ended.
void PlayTrailer(platform::Scene& s, float seconds, std::function<void(bool toTheEnd)> done);
// A developer scene: the hub with the trailer playing over it.
void BuildTrailerShowcase(platform::Scene& s);

}  // namespace content
