/*
 * Plays a timed camera flight over the hub, framed like a video, and reports whether it ran to its
 * end. PlayTrailer builds the camera, music and canvas under one root and hands them to the
 * director, whose Start hides the HUD and stops game time. Update then counts unscaled time, moves
 * the camera and calls Finish when the seconds are used up. Finish and OnDestroy both restore the
 * time scale and call m_Done, and m_finished lets just one of them do so.
 */
#include "content/ads/TrailerDirector.hpp"

#include <cmath>

#include "boot/TextPair.hpp"
#include "content/audio/MusicBank.hpp"
#include "content/hub/ZidodoArea.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/scenes/MainScene.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr int kAboveEverything = 1000;  // camera priority and canvas order of the trailer
constexpr float kPi = 3.14159265f;
// The play HUD and the mini map's view would show through the video.
constexpr std::array<const char*, 2> kHiddenWhilePlaying{"HUD", "MiniMapCamera"};
const platform::Color kLetterbox{0, 0, 0, 1};

// The hub's own music player, to play again when the trailer's music ends.
platform::MusicPlayer* HubMusic(platform::Scene& s) {
  platform::GameObject* bgm = s.Find("BGM");
  return bgm ? bgm->GetComponent<platform::MusicPlayer>() : nullptr;
}

}  // namespace

// Three quarters of a turn around the origin, widening and sinking. With R as the island radius,
// it starts at angle -90 degrees, radius 0.7R and height 16, which is (0, 16, -0.7R). Halfway it
// is at 45 degrees, 0.95R and height 12, and it ends at 180 degrees, 1.2R and height 8. Times past
// the end stay at the last point; seconds must be above zero, as it divides.
Vec3 TrailerDirector::FlightPosition(float t, float seconds) {
  const float k = std::clamp(t / seconds, 0.0f, 1.0f);
  const float angle = -0.5f * kPi + 1.5f * kPi * k;
  const float radius = ZidodoLayout::kIslandRadius * (0.7f + 0.5f * k);
  return Vec3(radius * std::cos(angle), 16.0f - 8.0f * k, radius * std::sin(angle));
}

void TrailerDirector::Start() {
  // A video covers the game and holds it, as a network's would: the HUD goes and time stops.
  for (size_t i = 0; i < kHiddenWhilePlaying.size(); ++i) {
    platform::GameObject* shown = scene().Find(kHiddenWhilePlaying[i]);
    // Only objects that were active are remembered, so Finish does not switch on one that was
    // already hidden.
    m_Hidden[i] = shown && shown->activeSelf() ? shown : nullptr;
    if (m_Hidden[i]) m_Hidden[i]->SetActive(false);
  }
  // Saved before it is zeroed, so that the end brings back the scale that was in force, which need
  // not be 1.
  m_timeScale = time().TimeScale();
  time().SetTimeScale(0);
  if (m_CaptionText)
    m_CaptionText->SetText(std::string(boot::Localized(m_Caption, boot::StoredLanguage(store()))));
  ShowCountdown();
}

void TrailerDirector::Update() {
  if (m_finished) return;
  // The time scale is 0 during the trailer, so scaled time would never advance the flight or the
  // countdown.
  m_elapsed += time().UnscaledDeltaTime();
  if (m_Camera) {
    platform::Transform& eye = m_Camera->transform();
    eye.SetPosition(FlightPosition(m_elapsed, m_Seconds));
    eye.LookAt(Vec3(0, 2, 4));
  }
  ShowCountdown();
  if (m_elapsed >= m_Seconds) Finish(true);
}

void TrailerDirector::ShowCountdown() {
  // Rounded up, so 0 appears only when the time is used up: with 15 seconds and 14.2 elapsed, 0.8
  // is left and shows as 1.
  const int left = static_cast<int>(std::ceil(std::max(0.0f, m_Seconds - m_elapsed)));
  // Called on every update, but the text is built again only when the whole second changes.
  if (left == m_shownSeconds || !m_CountdownText) return;
  m_shownSeconds = left;
  const int lang = boot::StoredLanguage(store());
  m_CountdownText->SetText(std::string(boot::Localized(m_Countdown, lang)) + std::to_string(left));
}

// Removed unfinished (the scene is going): time runs again and the video counts as closed early.
void TrailerDirector::OnDestroy() {
  // After Finish the time scale is back and the result reported, so the removal it asked for must
  // not report a second, early close.
  if (m_finished) return;
  m_finished = true;
  time().SetTimeScale(m_timeScale);
  if (m_Done) m_Done(false);
}

void TrailerDirector::Finish(bool toTheEnd) {
  if (m_finished) return;
  // Set before the root is destroyed and m_Done runs, so neither can lead into a second ending.
  m_finished = true;
  if (platform::MusicPlayer* music = HubMusic(scene())) music->Play();
  for (platform::GameObject* hidden : m_Hidden)
    if (hidden) hidden->SetActive(true);
  time().SetTimeScale(m_timeScale);
  scene().Destroy(gameObject());
  // Comes last, so the receiver finds the HUD shown and time running again.
  if (m_Done) m_Done(toTheEnd);
}

// An empty done is allowed, as it is tested before each call. The duration and the texts have to
// be in place when the director's Start runs, because it reads them.
void PlayTrailer(platform::Scene& s, float seconds, std::function<void(bool toTheEnd)> done) {
  platform::World& world = s.world();
  platform::GameObject& root = s.CreateObject("Trailer");
  auto& director = root.AddComponent<TrailerDirector>();
  director.m_Seconds = seconds;
  director.m_Done = std::move(done);

  platform::GameObject& eye = s.CreateObject("TrailerCamera", &root);
  // Placed at the first point of the flight, so the view is not at the origin before the first
  // Update.
  eye.transform().SetPosition(TrailerDirector::FlightPosition(0, seconds));
  director.m_Camera = &eye.AddComponent<platform::VirtualCamera>();
  director.m_Camera->priority = kAboveEverything;

  auto& music = s.CreateObject("TrailerMusic", &root).AddComponent<platform::MusicPlayer>();
  music.clip = &MusicBank::Of(world).Clip(Music::kTitle);
  music.playOnAwake = true;
  music.volume = 0.35f;

  platform::GameObject& canvas = s.CreateObject("TrailerCanvas", &root);
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>().sortingOrder = kAboveEverything;
  // Letterbox bars make it read as a video, not as play.
  hud::Box(s, "BarTop", canvas, Vec2(0.5f, 1), Vec2(0, -70), Vec2(4000, 140), kLetterbox);
  hud::Box(s, "BarBottom", canvas, Vec2(0.5f, 0), Vec2(0, 70), Vec2(4000, 140), kLetterbox);
  // Same anchor and offset as the bottom bar, and 100 high against its 140, so the caption lies
  // within the bar.
  director.m_CaptionText = &hud::Text(s, "TrailerCaption", canvas, "", 64, hud::kGold, Vec2(0.5f, 0),
                                      Vec2(0, 70), Vec2(1200, 100));
  director.m_CaptionText->alignment = platform::TextAnchor::kMiddleCenter;
  director.m_CountdownText = &hud::Text(s, "TrailerCountdown", canvas, "", 40, hud::kWhite, Vec2(1, 1),
                                        Vec2(-220, -70), Vec2(400, 80));
  platform::Button& close =
      hud::RoundButton(s, "TrailerClose", canvas, Vec2(0, 1), Vec2(90, -70), Vec2(96, 96), hud::kPanelLight);
  hud::Text(s, "TrailerCloseMark", close.gameObject(), "×", 56, hud::kWhite, Vec2(0.5f), Vec2(0),
            Vec2(96, 96));
  // The listener holds a Ref and tests it, so a click that comes after the director is gone does
  // nothing.
  const platform::Ref<TrailerDirector> self(&director);
  close.onClick.AddListener([self] {
    if (self) self->BTN_Close();
  });
}

void BuildTrailerShowcase(platform::Scene& s) {
  // The scene comes first, since the trailer looks up the objects it hides, and the hub's music,
  // by name in it.
  BuildMain(s);
  PlayTrailer(s, 15, nullptr);
}

}  // namespace content
