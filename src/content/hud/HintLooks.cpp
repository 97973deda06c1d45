/*
 * Builds the HUD's two places for hints: a bar with one line of text and a modal window for longer
 * messages. The bar's component writes into the text made here, and a HubObjective on the same
 * object sends it the first message at start. The window is returned as its toggle alone, so the
 * names and order of its children are part of what callers rely on.
 */
#include "content/hud/HintLooks.hpp"

#include "content/hud/HubObjective.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/ui/Icons.hpp"
#include "content/ui/Theme.hpp"
#include "dungeon/HintBarMessage.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec2;

constexpr Vec2 kBarSize{700, 78};
constexpr Vec2 kHintPanel{1000, 520};

platform::Image& Icon(platform::Scene& s, GameObject& parent, ui::Icon icon, Vec2 anchor, Vec2 position,
                      float side) {
  platform::Image& image = hud::Box(s, "Icon", parent, anchor, position, Vec2(side), hud::kWhite);
  // Centres the pivot, so the position names the icon's middle rather than a corner.
  image.rectTransform().pivot = Vec2(0.5f);
  image.sprite = &ui::Icons::Of(s.world()).Get(icon);
  image.raycastTarget = false;
  return image;
}

}  // namespace

dungeon::HintBarMessage& BuildHintBar(platform::Scene& s, GameObject& canvas) {
  // Top centre, between the status panel and the menu button.
  GameObject& bar = hud::Panel(s, "HintBar", canvas, Vec2(0.5f, 1), Vec2(0, -24), kBarSize);
  // Hangs the bar from its top edge: it covers 24 to 102 below the canvas's top.
  bar.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f, 1);
  bar.GetComponent<platform::Image>()->raycastTarget = false;
  auto& group = bar.AddComponent<platform::CanvasGroup>();
  // The bar only informs, so touches must pass through it to whatever lies beneath.
  group.blocksRaycasts = false;
  Icon(s, bar, ui::Icon::kMap, Vec2(0, 0.5f), Vec2(46, 0), 56);
  auto& hint = bar.AddComponent<dungeon::HintBarMessage>();
  // The icon spans 18 to 74, so the text starts clear of it at 88; its width of 592 ends 20 before
  // the bar's right edge.
  hint.m_Mes = &hud::Text(s, "HintMes", bar, "", 32, hud::kWhite, Vec2(0, 1), Vec2(88, -6),
                          Vec2(kBarSize.x - 108, kBarSize.y - 12));
  hint.m_Mes->wrap = false;
  hint.m_Mes->bestFit = true;
  hint.m_Mes->minSize = 16;
  hint.m_Mes->maxSize = 32;
  // HubObjective::Start uses m_Bar without a check, so it is set as soon as the component exists.
  bar.AddComponent<HubObjective>().m_Bar = &hint;
  return hint;
}

platform::WindowToggle& BuildHintWindow(platform::Scene& s, GameObject& canvas,
                                        ::effects::ClickOnSoundEffect& clicks) {
  platform::WindowToggle* toggle = nullptr;
  GameObject& panel = ModalWindow(s, canvas, clicks, "HintWindow", kHintPanel, toggle);
  Icon(s, panel, ui::Icon::kStar, Vec2(0.5f, 1), Vec2(0, -62), 76);
  // Child 1 of the window, over the panel: "Message" > "Body" > "Text".
  GameObject& message = s.CreateObject("Message", &toggle->gameObject());
  auto& messageRect = message.AddComponent<platform::RectTransform>();
  // Same centre and size as the panel, so positions inside the message match the panel's own.
  messageRect.Place(Vec2(0.5f), Vec2(0), kHintPanel);
  messageRect.pivot = Vec2(0.5f);
  // 900 by 350, placed 120 below the top to clear the star; 50 stay free at the sides and the
  // bottom.
  platform::Image& body = hud::Box(s, "Body", message, Vec2(0, 1), Vec2(50, -120),
                                   Vec2(kHintPanel.x - 100, kHintPanel.y - 170), hud::kDark);
  body.raycastTarget = false;
  body.sprite = &ui::Theme::Sprites(s).roundedRect();
  body.type = platform::Image::Type::kSliced;
  platform::Text& text = hud::Label(s, "Text", body.gameObject(), "", 46, hud::kWhite);
  text.rectTransform().Stretch(Vec2(28), Vec2(28));
  text.lineSpacing = 1.3f;
  text.minSize = 20;
  return *toggle;
}

}  // namespace content
