/*
 * Creates scene objects for the HUD's widgets and gives them a common look. Most builders go
 * through Placed, which makes a child object with a positioned RectTransform, then add graphics to
 * it and return a reference that callers go on adjusting. FittedLine and Label start from Text,
 * and MessagePlate from Label. Sprites are borrowed by pointer from the world's UiSystem, so they
 * have to outlive the images that show them.
 */
#include "content/hud/HudWidgets.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace content::hud {
using platform::Vec2;

namespace {
const platform::ProceduralSprites& Sprites(platform::Scene& s) {
  return platform::UiSystem::Of(s.world()).sprites();
}

// The pivot follows the anchor, so `position` is the offset between like corners: anchor (1, 1)
// with position (-24, -20) puts the object's top right corner 24 left of and 20 below its
// parent's.
platform::RectTransform& Placed(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                                Vec2 anchor, Vec2 position, Vec2 size) {
  auto& rect = s.CreateObject(name, &parent).AddComponent<platform::RectTransform>();
  rect.Place(anchor, position, size);
  return rect;
}

// A rounded bar that lets presses through.
platform::Image& RoundedBar(platform::Scene& s, platform::GameObject& o, platform::Color color) {
  auto& img = o.AddComponent<platform::Image>();
  img.sprite = &Sprites(s).roundedRect();
  img.type = platform::Image::Type::kSliced;
  img.borderScale = 0.5f;
  img.color = color;
  img.raycastTarget = false;
  return img;
}
}  // namespace

platform::GameObject& Panel(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                            Vec2 anchor, Vec2 position, Vec2 size) {
  platform::GameObject& o = Placed(s, name, parent, anchor, position, size).gameObject();
  auto& img = o.AddComponent<platform::Image>();
  img.sprite = &Sprites(s).roundedRect();
  img.type = platform::Image::Type::kSliced;
  img.color = kPanel;
  // The border is stretched over the whole panel and lets presses through, so that they reach the
  // panel's own image. It is made before a caller adds anything, which keeps it beneath the
  // panel's contents.
  platform::GameObject& border = s.CreateObject("Border", &o);
  border.AddComponent<platform::RectTransform>().Stretch();
  auto& line = border.AddComponent<platform::Image>();
  line.sprite = &Sprites(s).outline();
  line.type = platform::Image::Type::kSliced;
  line.color = kBorder;
  line.raycastTarget = false;
  return o;
}

platform::Image& Box(platform::Scene& s, const std::string& name, platform::GameObject& parent, Vec2 anchor,
                     Vec2 position, Vec2 size, platform::Color color) {
  platform::GameObject& o = Placed(s, name, parent, anchor, position, size).gameObject();
  auto& img = o.AddComponent<platform::Image>();
  img.color = color;
  return img;
}

platform::Text& Text(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                     const std::string& text, int size, platform::Color color, Vec2 anchor, Vec2 position,
                     Vec2 boxSize) {
  platform::GameObject& o = Placed(s, name, parent, anchor, position, boxSize).gameObject();
  auto& t = o.AddComponent<platform::Text>();
  t.SetText(text);
  t.fontSize = size;
  t.color = color;
  t.bold = true;
  t.alignment = platform::TextAnchor::kMiddleLeft;
  t.shadow.enabled = true;
  return t;
}

platform::Text& FittedLine(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                           int size, platform::Color color, Vec2 anchor, Vec2 position, Vec2 boxSize) {
  platform::Text& t = Text(s, name, parent, "", size, color, anchor, position, boxSize);
  // Without wrapping, best fit can answer a long text only by shrinking it. The floor is an
  // integer half: a size of 45 may go down to 22.
  t.wrap = false;
  t.bestFit = true;
  t.minSize = size / 2;
  t.maxSize = size;
  return t;
}

platform::Text& Label(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                      const std::string& text, int size, platform::Color color) {
  // The 100 by 100 box at the centre is a placeholder, which a caller's Stretch or placement
  // replaces.
  platform::Text& t = Text(s, name, parent, text, size, color, Vec2(0.5f), Vec2(0), Vec2(100));
  t.alignment = platform::TextAnchor::kMiddleCenter;
  t.bestFit = true;
  t.maxSize = size;
  return t;
}

platform::Text& MessagePlate(platform::GameObject& root, const std::string& labelName, int size,
                             platform::Color panel) {
  platform::Scene& s = root.scene();
  auto& img = root.AddComponent<platform::Image>();
  img.sprite = &platform::UiSystem::Of(s.world()).sprites().panel();
  img.type = platform::Image::Type::kSliced;
  img.color = panel;
  img.raycastTarget = false;
  // Label leaves its text's raycast setting alone, so it takes the group to let presses through
  // the whole plate.
  root.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;
  platform::Text& label = Label(s, labelName, root, "", size, kGold);
  label.rectTransform().Stretch();
  return label;
}

platform::Slider& Gauge(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                        Vec2 anchor, Vec2 position, Vec2 size, platform::Color fill) {
  platform::GameObject& o = Placed(s, name, parent, anchor, position, size).gameObject();
  RoundedBar(s, o, kDark);
  platform::GameObject& f = s.CreateObject(name + "Fill", &o);
  auto& fillRect = f.AddComponent<platform::RectTransform>();
  // Leaves the dark track showing as an edge 3 units wide: a 336 by 34 gauge has a fill area of
  // 330 by 28.
  fillRect.Stretch(Vec2(3), Vec2(3));
  RoundedBar(s, f, fill);
  auto& slider = o.AddComponent<platform::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;
  return slider;
}

platform::Button& RoundButton(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                              Vec2 anchor, Vec2 position, Vec2 size, platform::Color color) {
  auto& rect = Placed(s, name, parent, anchor, position, size);
  // Placed has put the pivot at the anchor; moving it to the middle makes `position` the button's
  // centre. A 64 unit button at (-40, -40) from the top right corner thus ends 8 units inside its
  // parent.
  rect.pivot = Vec2(0.5f);
  platform::GameObject& o = rect.gameObject();
  auto& img = o.AddComponent<platform::Image>();
  img.sprite = &Sprites(s).roundedRect();
  img.type = platform::Image::Type::kSliced;
  img.color = color;
  return o.AddComponent<platform::Button>();
}

}  // namespace content::hud
