#include "content/hud/HudWidgets.hpp"

#include "platform/ui/Button.hpp"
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

platform::RectTransform& Rect(platform::GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& rect = o.AddComponent<platform::RectTransform>();
  rect.Place(anchor, position, size);
  return rect;
}
}  // namespace

platform::GameObject& Panel(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                            Vec2 anchor, Vec2 position, Vec2 size) {
  platform::GameObject& o = s.CreateObject(name, &parent);
  Rect(o, anchor, position, size);
  auto& img = o.AddComponent<platform::Image>();
  img.sprite = &Sprites(s).panel();
  img.type = platform::Image::Type::kSliced;
  img.color = kPanel;
  return o;
}

platform::Image& Box(platform::Scene& s, const std::string& name, platform::GameObject& parent, Vec2 anchor,
                     Vec2 position, Vec2 size, platform::Color color) {
  platform::GameObject& o = s.CreateObject(name, &parent);
  Rect(o, anchor, position, size);
  auto& img = o.AddComponent<platform::Image>();
  img.color = color;
  return img;
}

platform::Text& Text(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                     const std::string& text, int size, platform::Color color, Vec2 anchor, Vec2 position,
                     Vec2 boxSize) {
  platform::GameObject& o = s.CreateObject(name, &parent);
  Rect(o, anchor, position, boxSize);
  auto& t = o.AddComponent<platform::Text>();
  t.SetText(text);
  t.fontSize = size;
  t.color = color;
  t.bold = true;
  t.alignment = platform::TextAnchor::kMiddleLeft;
  t.shadow.enabled = true;
  return t;
}

platform::Text& Label(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                      const std::string& text, int size, platform::Color color) {
  platform::Text& t = Text(s, name, parent, text, size, color, Vec2(0.5f), Vec2(0), Vec2(100));
  t.alignment = platform::TextAnchor::kMiddleCenter;
  t.bestFit = true;
  t.maxSize = size;
  return t;
}

platform::Slider& Gauge(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                        Vec2 anchor, Vec2 position, Vec2 size, platform::Color fill) {
  platform::GameObject& o = s.CreateObject(name, &parent);
  Rect(o, anchor, position, size);
  auto& track = o.AddComponent<platform::Image>();
  track.sprite = &Sprites(s).roundedRect();
  track.type = platform::Image::Type::kSliced;
  track.borderScale = 0.5f;
  track.color = kDark;
  track.raycastTarget = false;
  platform::GameObject& f = s.CreateObject(name + "Fill", &o);
  auto& fillRect = f.AddComponent<platform::RectTransform>();
  fillRect.Stretch(Vec2(3), Vec2(3));
  auto& fillImg = f.AddComponent<platform::Image>();
  fillImg.sprite = &Sprites(s).roundedRect();
  fillImg.type = platform::Image::Type::kSliced;
  fillImg.borderScale = 0.5f;
  fillImg.color = fill;
  fillImg.raycastTarget = false;
  auto& slider = o.AddComponent<platform::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;
  return slider;
}

platform::Button& RoundButton(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                              Vec2 anchor, Vec2 position, Vec2 size, platform::Color color) {
  platform::GameObject& o = s.CreateObject(name, &parent);
  auto& rect = Rect(o, anchor, position, size);
  rect.pivot = Vec2(0.5f);
  auto& img = o.AddComponent<platform::Image>();
  img.sprite = &Sprites(s).roundedRect();
  img.type = platform::Image::Type::kSliced;
  img.color = color;
  return o.AddComponent<platform::Button>();
}

}  // namespace content::hud
