/*
 * Builds the pieces the title's windows are made of by creating scene objects and adding their
 * components. ModalWindow comes first: it returns a toggle and a panel, and headings, buttons and
 * sliders are then hung on that panel. CloseButton is itself a TitleButton, wired to the toggle's
 * Hide. What comes back are plain references and pointers into the scene, meant for further setup.
 */
#include "content/title/TitleWidgets.hpp"

#include "content/hud/HudWidgets.hpp"
#include "content/ui/Theme.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {

using platform::GameObject;
using platform::Vec2;
using ui::Theme;

namespace {

constexpr platform::Color kButton{0.17f, 0.27f, 0.56f, 0.92f};
constexpr platform::Color kWindow{0.13f, 0.2f, 0.45f, 1};

}  // namespace

// The result is dereferenced unchecked, so the object must already carry a RectTransform, as the
// labels made here do.
platform::RectTransform& RectOf(platform::Graphic& graphic) {
  return *graphic.GetComponent<platform::RectTransform>();
}

platform::Button& TitleButton(platform::Scene& s, const std::string& name, GameObject& parent, Vec2 anchor,
                              Vec2 position, Vec2 size, platform::Text** label, int fontSize) {
  GameObject& o = s.CreateObject(name, &parent);
  o.AddComponent<platform::RectTransform>().Place(anchor, position, size);
  Theme::SlicedImage(o, Theme::Sprites(s).panel(), kButton);
  platform::Text& text = hud::Label(s, name + "Label", o, "", fontSize, hud::kWhite);
  // The label fills the button less 12 at each side and 6 above and below: a 300 by 92 button
  // leaves 276 by 80 for text.
  RectOf(text).Stretch(Vec2(12, 6), Vec2(12, 6));
  text.wrap = false;  // long labels shrink to fit instead of breaking
  text.outline.enabled = true;
  text.outline.color = platform::Color(0.02f, 0.04f, 0.12f, 0.8f);
  // The label was created empty, so this is how callers get to set its text; null is accepted.
  if (label) *label = &text;
  return o.AddComponent<platform::Button>();
}

TitleWindow ModalWindow(platform::Scene& s, const std::string& name, GameObject& canvas, Vec2 size) {
  GameObject& root = s.CreateObject(name, &canvas);
  root.AddComponent<platform::RectTransform>().Stretch();
  // This image still takes the pointer, unlike the trim below, so taps beside the panel stop here.
  root.AddComponent<platform::Image>().color = platform::Color(0.01f, 0.02f, 0.08f, 0.5f);
  auto& toggle = root.AddComponent<platform::WindowToggle>();
  toggle.windowName = name;
  GameObject& panel = Theme::Panel(s, name + "Panel", root, Vec2(0.5f), Vec2(0), size, kWindow);
  // Made before any content, so what is added to the panel later draws over the trim.
  GameObject& trim = s.CreateObject(name + "Trim", &panel);
  trim.AddComponent<platform::RectTransform>().Stretch(Vec2(10), Vec2(10));
  Theme::SlicedImage(trim, Theme::Sprites(s).outline(),
                     platform::Color(hud::kGold.r, hud::kGold.g, hud::kGold.b, 0.45f))
      .raycastTarget = false;
  return {&toggle, &panel};
}

platform::Text& WindowHeading(platform::Scene& s, GameObject& panel, const std::string& text) {
  platform::Text& t = hud::Label(s, "Heading", panel, text, 54, hud::kGold);
  RectOf(t).Place(Vec2(0.5f, 1), Vec2(0, -30), Vec2(700, 80));
  t.outline.enabled = true;
  return t;
}

platform::Button& CloseButton(platform::Scene& s, GameObject& panel, platform::WindowToggle& window) {
  platform::Text* label = nullptr;
  platform::Button& close =
      TitleButton(s, "Close", panel, Vec2(1, 1), Vec2(-24, -24), Vec2(84, 84), &label, 48);
  label->SetText("×");
  // The click handler keeps a plain pointer, so the window must live as long as the button can be
  // clicked.
  platform::WindowToggle* w = &window;
  close.onClick.AddListener(window, [w] { w->Hide(); });
  return close;
}

platform::Slider& SettingSlider(platform::Scene& s, const std::string& name, GameObject& parent,
                                Vec2 position, Vec2 size) {
  GameObject& o = s.CreateObject(name, &parent);
  o.AddComponent<platform::RectTransform>().Place(Vec2(0.5f, 1), position, size);
  Theme::SlicedImage(o, Theme::Sprites(s).roundedRect(), Theme::kTrack).borderScale = 0.4f;
  GameObject& fill = s.CreateObject(name + "Fill", &o);
  auto& fillRect = fill.AddComponent<platform::RectTransform>();
  fillRect.Stretch(Vec2(4), Vec2(4));
  Theme::SlicedImage(fill, Theme::Sprites(s).roundedRect(), hud::kGold).borderScale = 0.4f;
  // Fill and knob both ignore the pointer, so a drag lands on the track, whose object carries the
  // Slider.
  fill.GetComponent<platform::Image>()->raycastTarget = false;
  GameObject& knob = s.CreateObject(name + "Knob", &o);
  auto& knobRect = knob.AddComponent<platform::RectTransform>();
  // The knob is square and taller than the track: a track 30 high gets a knob of 48.
  knobRect.sizeDelta = Vec2(size.y * 1.6f);
  auto& knobImg = knob.AddComponent<platform::Image>();
  knobImg.sprite = &Theme::Sprites(s).circle();
  knobImg.color = hud::kWhite;
  knobImg.raycastTarget = false;
  auto& slider = o.AddComponent<platform::Slider>();
  slider.fillRect = &fillRect;
  slider.handleRect = &knobRect;
  return slider;
}

}  // namespace content
