#include "content/tutorial/TutorialScreen.hpp"

#include <string>

#include "content/hud/ConversationLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Theme.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {
using platform::GameObject;
using platform::Scene;
using platform::Vec2;
using platform::Vec4;

constexpr int kMessageCanvasOrder = 5;    // above the HUD, below the fades
constexpr int kEpilogueCanvasOrder = 15;  // over everything but the closing fade
const platform::Color kProgressFace{1, 1, 1, 1};
constexpr std::array<const char*, 3> kKinds{"Potion", "MPotion", "GPotion"};

// The mission in the upper left, its progress beside it in large figures.
void BuildMissionPanel(Scene& s, GameObject& hud, TutorialScreenRefs& r) {
  GameObject& panel = hud::Panel(s, "MissonObj", hud, Vec2(0, 1), Vec2(30, -250), Vec2(1160, 190));
  r.missionPanel = &panel;
  hud::Text(s, "MissonTitle", panel, "MISSION", 30, hud::kGold, Vec2(0, 1), Vec2(28, -10), Vec2(300, 40));
  r.missionText =
      &hud::Text(s, "MissonMes", panel, "", 36, hud::kWhite, Vec2(0, 1), Vec2(28, -50), Vec2(860, 140));
  r.missionText->alignment = platform::TextAnchor::kUpperLeft;
  r.progressText =
      &hud::Text(s, "PerMes", panel, "0%", 60, kProgressFace, Vec2(0, 1), Vec2(910, -40), Vec2(220, 110));
  r.progressText->alignment = platform::TextAnchor::kMiddleCenter;
  r.progressText->outline.enabled = true;
}

// The captain's window at the bottom of the screen, with a "tap" prompt at its corner.
void BuildMessages(Scene& s, TutorialScreenRefs& r) {
  GameObject& canvas = ui::Theme::MakeCanvas(s, "MessageCanvas", kMessageCanvasOrder).gameObject();
  r.mesWindow = &BuildMessageWindow(s, canvas);
  // Untappable while the captain speaks on by himself, and just as readable.
  platform::Button& tap = *r.mesWindow->GetComponent<platform::Button>();
  tap.tints.disabled = tap.tints.normal;
  platform::Text& prompt =
      hud::Text(s, "TapMes", *r.mesWindow, "TAP", 32, hud::kGold, Vec2(1, 0), Vec2(-150, 20), Vec2(120, 50));
  prompt.alignment = platform::TextAnchor::kMiddleCenter;
  r.tapPrompt = &prompt.gameObject();
}

// The item list over the item button: the potion the captain hands out, the two larger potions
// shown as none.
void BuildItemList(Scene& s, GameObject& hud, ::effects::ClickOnSoundEffect& clicks, TutorialScreenRefs& r) {
  GameObject& list = hud::Panel(s, "TutorialItemList", hud, Vec2(1, 0), Vec2(-880, 200), Vec2(520, 330));
  r.itemList = &list;
  for (size_t i = 0; i < r.potionNames.size(); ++i) {
    const float y = -30 - 100 * static_cast<float>(i);
    const Vec2 at(30, y);
    GameObject* row = &list;
    if (i == 0) {
      // Centred on its row, which the rows below line up with.
      r.potionEntry = &hud::RoundButton(s, "PotionBtn", list, Vec2(0.5f, 1), Vec2(0, y - 45), Vec2(460, 90),
                                        hud::kPanelLight);
      ui::BindClick(*r.potionEntry, clicks);
      row = &r.potionEntry->gameObject();
    }
    const Vec2 local = i == 0 ? Vec2(20, 0) : at + Vec2(20, 0);
    const platform::Color ink = i == 0 ? hud::kWhite : platform::Color(0.5f, 0.5f, 0.5f, 1);
    platform::Text& name =
        hud::Text(s, std::string(kKinds[i]) + "Name", *row, "", 36, ink, Vec2(0, 1), local, Vec2(300, 90));
    name.alignment = platform::TextAnchor::kMiddleLeft;
    r.potionNames[i] = &name;
    platform::Text& count = hud::Text(s, std::string(kKinds[i]) + "Num", *row, i == 0 ? "x1" : "x0", 36, ink,
                                      Vec2(0, 1), local + Vec2(320, 0), Vec2(100, 90));
    count.alignment = platform::TextAnchor::kMiddleRight;
    if (i == 0) r.potionCount = &count;
  }
  list.SetActive(false);
}

// Black over the whole screen and three lines of narration in its middle, all transparent at first.
void BuildEpilogue(Scene& s, TutorialScreenRefs& r) {
  GameObject& canvas = ui::Theme::MakeCanvas(s, "EpilogueCanvas", kEpilogueCanvasOrder).gameObject();
  platform::Image& mono = hud::Box(s, "MonoImage", canvas, Vec2(0.5f), Vec2(0), Vec2(0), Vec4(0, 0, 0, 0));
  mono.rectTransform().Stretch();
  r.monoImage = &mono;
  for (size_t i = 0; i < r.monoTexts.size(); ++i) {
    platform::Text& text =
        hud::Label(s, "MonoMes" + std::to_string(i + 1), mono.gameObject(), "", 52, hud::kWhite);
    text.rectTransform().Stretch(Vec2(160, 120), Vec2(160, 120));
    text.alignment = platform::TextAnchor::kMiddleCenter;
    text.gameObject().AddComponent<platform::CanvasGroup>().alpha = 0;
    r.monoTexts[i] = &text;
  }
  mono.gameObject().SetActive(false);
}

}  // namespace

TutorialScreenRefs BuildTutorialScreen(Scene& s, GameObject& hud, ::effects::ClickOnSoundEffect& clicks) {
  TutorialScreenRefs r;
  BuildMissionPanel(s, hud, r);
  BuildItemList(s, hud, clicks, r);
  BuildMessages(s, r);
  BuildEpilogue(s, r);
  return r;
}

}  // namespace content
