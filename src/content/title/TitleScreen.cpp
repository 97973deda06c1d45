#include "content/title/TitleScreen.hpp"

#include "boot/TextPair.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/title/LogoText.hpp"
#include "content/title/TitleWidgets.hpp"
#include "effects/CMN_FadeYoyo.hpp"
#include "platform/core/SaveStore.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace content {

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr platform::Color kTitleGold{1.0f, 0.87f, 0.48f, 1};
constexpr platform::Color kSubtitle{0.86f, 0.94f, 1.0f, 1};
constexpr platform::Color kInkOutline{0.08f, 0.06f, 0.22f, 0.95f};
constexpr platform::Color kPromptPlate{0.06f, 0.1f, 0.28f, 0.82f};
// The same in both languages on purpose: a player who cannot read the current one still finds
// the name of their own.
constexpr boot::TextPair kLanguageNames{"日本語 / English", "日本語 / English"};

// The title's lettering: outlined in ink over a drop shadow, placed from the top centre.
void Style(platform::Text& t, Vec2 position, Vec2 box) {
  RectOf(t).Place(Vec2(0.5f, 1), position, box);
  t.outline.enabled = true;
  t.outline.color = kInkOutline;
  t.outline.distance = Vec2(3, -3);
  t.shadow.color = platform::Color(0, 0, 0.1f, 0.55f);
  t.shadow.distance = Vec2(6, -8);
}

platform::Text& Styled(platform::Scene& s, const char* name, GameObject& parent, int size,
                       platform::Color color, Vec2 position, Vec2 box) {
  platform::Text& t = hud::Label(s, name, parent, "", size, color);
  Style(t, position, box);
  return t;
}

// A label of the heading: it never blinks or fades on its own, so it is drawn from one picture.
platform::Text& HeadingText(platform::Scene& s, const char* name, GameObject& parent, int size,
                            platform::Color color, Vec2 position, Vec2 box) {
  GameObject& o = s.CreateObject(name, &parent);
  o.AddComponent<platform::RectTransform>();
  auto& t = o.AddComponent<LogoText>();
  t.fontSize = t.maxSize = size;
  t.color = color;
  t.bold = t.bestFit = true;
  t.alignment = platform::TextAnchor::kMiddleCenter;
  t.shadow.enabled = true;
  Style(t, position, box);
  return t;
}

// The name of the game, large and gold, with gold rules beside the subtitle.
void AddHeading(platform::Scene& s, GameObject& canvas, TitleScreen& out) {
  out.title = &HeadingText(s, "GameTitle", canvas, 168, kTitleGold, Vec2(0, -80), Vec2(1500, 220));
  out.title->outline.distance = Vec2(5, -5);
  out.subtitle = &HeadingText(s, "GameSubTitle", canvas, 64, kSubtitle, Vec2(0, -300), Vec2(540, 90));
  for (const float side : {-1.0f, 1.0f})
    hud::Box(s, "Rule", canvas, Vec2(0.5f, 1), Vec2(side * 420, -342), Vec2(280, 5), kTitleGold)
        .raycastTarget = false;
}

// At the foot of the screen on a dark plate: the island fills the middle at every aspect and its
// underside is dark, so the prompt reads on the plate, never on the picture.
void AddPrompt(platform::Scene& s, GameObject& canvas, TitleScreen& out) {
  GameObject& plate = hud::Panel(s, "GameStartPlate", canvas, Vec2(0.5f, 0), Vec2(0, 56), Vec2(820, 116));
  platform::Image& back = *plate.GetComponent<platform::Image>();
  back.color = kPromptPlate;
  back.raycastTarget = false;
  out.prompt = &Styled(s, "GameStart", plate, 60, hud::kWhite, Vec2(0), Vec2(0));
  RectOf(*out.prompt).Stretch(Vec2(20, 8), Vec2(20, 8));
  GameObject& prompt = out.prompt->gameObject();
  prompt.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;
  auto& blink = prompt.AddComponent<::effects::CMN_FadeYoyo>();
  blink.m_EndAlpha = 0.25f;
  blink.m_FadeTime = 0.9f;
}

// Settings, information, contact and compensation in a column on the right; language at bottom left.
void AddButtons(platform::Scene& s, GameObject& canvas, TitleScreen& out) {
  const Vec2 size(330, 92);
  struct Slot {
    const char* name;
    platform::Button** button;
    platform::Text** label;
  };
  const Slot slots[] = {{"ConfButton", &out.confButton, &out.conf},
                        {"InfoButton", &out.infoButton, &out.info},
                        {"MailButton", &out.mailButton, &out.mail},
                        {"HosyouButton", &out.hosyouButton, &out.hosyou}};
  float y = 165;
  for (const Slot& slot : slots) {
    *slot.button = &TitleButton(s, slot.name, canvas, Vec2(1, 0.5f), Vec2(-60, y), size, slot.label);
    y -= 112;
  }
  platform::Text* language = nullptr;
  out.languageButton =
      &TitleButton(s, "LanguageButton", canvas, Vec2(0, 0), Vec2(60, 50), Vec2(330, 92), &language);
  language->SetText(boot::Localized(kLanguageNames, s.world().store()));
}

}  // namespace

TitleScreen BuildTitleScreen(platform::Scene& scene) {
  TitleScreen out;
  GameObject& canvas = scene.CreateObject("TitleCanvas");
  canvas.AddComponent<platform::Canvas>();
  out.canvas = &canvas;
  // Behind everything else: a tap that reaches no button starts the game.
  GameObject& tap = scene.CreateObject("TapToStart", &canvas);
  tap.AddComponent<platform::RectTransform>().Stretch();
  tap.AddComponent<platform::Image>().color = platform::Color(0);
  out.tapArea = &tap.AddComponent<platform::Button>();
  AddHeading(scene, canvas, out);
  AddPrompt(scene, canvas, out);
  AddButtons(scene, canvas, out);
  return out;
}

GameObject& BuildLoadAnchor(platform::Scene& scene, GameObject& canvas) {
  GameObject& anchor = scene.CreateObject("LoadTra", &canvas);
  anchor.AddComponent<platform::RectTransform>().Stretch();
  return anchor;
}

}  // namespace content
