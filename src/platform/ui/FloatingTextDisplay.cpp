/*
 * Shows short texts that pop, rise and fade over points in the world. Show takes a free label from
 * the pool, or makes one, and fills it with its kind's style; Update then ages the live labels,
 * places them again and hides those whose lifetime is over. A label keeps its world point, not a
 * screen position, so it stays over that point while the camera moves.
 */
#include "platform/ui/FloatingTextDisplay.hpp"

#include <algorithm>

#include "platform/core/Clock.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {
namespace {

constexpr int kInitialPool = 24;
constexpr Vec2 kLabelSize{720, 140};
constexpr float kFadeFrom = 0.6f;  // of the lifetime
constexpr float kPopTime = 0.2f;   // of the lifetime
// Texts shown at about one place within this time (EXP and gold paid together) stand one above
// another, at most this many high, so they never run into each other.
constexpr float kStackSeconds = 0.3f;
constexpr float kStackMetres = 0.75f;
constexpr int kStackHeight = 4;
constexpr float kLineSpacing = 1.1f;  // of the font size

FloatingTextStyle Style(Vec4 color, Vec4 outline, int size, float rise, float lifetime, float pop) {
  return FloatingTextStyle{color, outline, size, true, rise, lifetime, pop};
}

}  // namespace

std::array<FloatingTextStyle, FloatingTextDisplay::kKinds> FloatingTextDisplay::DefaultStyles() {
  const FloatingTextStyle hit = Style({1, 1, 1, 1}, {0.08f, 0.08f, 0.14f, 1}, 46, 90, 0.9f, 1.15f);
  // Indexed by kind, so the order is fixed.
  return {
      hit,
      Style({1, 0.78f, 0.12f, 1}, {0.5f, 0.02f, 0.0f, 1}, 64, 120, 1.1f, 1.7f),    // critical
      hit,                                                                         // unused kind 2
      Style({0.42f, 1, 0.45f, 1}, {0.02f, 0.22f, 0.05f, 1}, 46, 100, 1.1f, 1.1f),  // HP
      Style({0.5f, 0.82f, 1, 1}, {0.02f, 0.1f, 0.32f, 1}, 44, 100, 1.1f, 1.1f),    // MP, EXP
      Style({1, 0.88f, 0.25f, 1}, {0.42f, 0.18f, 0.0f, 1}, 68, 150, 1.8f, 1.5f),   // level up
      Style({1, 0.32f, 0.3f, 1}, {0.24f, 0.0f, 0.02f, 1}, 50, 80, 1.0f, 1.3f),     // hero hurt
      Style({1, 0.9f, 0.38f, 1}, {0.32f, 0.2f, 0.0f, 1}, 44, 100, 1.1f, 1.1f),     // gold
  };
}

void FloatingTextDisplay::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) {
    rect_ = &gameObject().AddComponent<RectTransform>();
    rect_->Stretch();
  }
  if (!camera) camera = scene().FindComponent<Camera>();
  labels_.reserve(kInitialPool * 2);
  for (int i = 0; i < kInitialPool; ++i) NewLabel();
}

FloatingTextDisplay::Label& FloatingTextDisplay::FreeLabel() {
  // An expired label is reused; the pool grows when all are live and does not shrink.
  for (Label& label : labels_)
    if (!label.live && label.text) return label;
  return NewLabel();
}

FloatingTextDisplay::Label& FloatingTextDisplay::NewLabel() {
  GameObject& object = scene().CreateObject("FloatingText", &gameObject());
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = Vec2(0);
  rect.sizeDelta = kLabelSize;
  auto& text = object.AddComponent<Text>();
  text.alignment = TextAnchor::kMiddleCenter;
  text.wrap = false;
  text.outline.enabled = true;
  text.outline.distance = Vec2(2.5f, -2.5f);
  object.SetActive(false);
  // Growing the vector may move the labels, so a returned reference holds only until the next
  // NewLabel.
  labels_.push_back(Label{&text, &rect});
  return labels_.back();
}

void FloatingTextDisplay::Show(Vec3 worldPosition, std::string_view text, int kind) {
  Label& label = FreeLabel();
  // Kinds out of range take the nearest style: 12 shows as 7, -1 as 0.
  label.kind = std::clamp(kind, 0, kKinds - 1);
  const FloatingTextStyle& style = styles[static_cast<size_t>(label.kind)];
  label.text->SetText(text);
  label.text->fontSize = style.fontSize;
  label.text->bold = style.bold;
  label.text->color = style.color;
  label.text->outline.color = style.outlineColor;
  // Counted while this label is not yet live, so it does not stack on itself.
  label.lift = StackLift(worldPosition, style);
  label.world = worldPosition;
  label.age = 0;
  label.live = true;
  label.text->gameObject().SetActive(true);
  // Placed at once, or it would stay where its last use left it until the next Update.
  Place(label);
}

float FloatingTextDisplay::StackLift(Vec3 worldPosition, const FloatingTextStyle& style) const {
  int below = 0;
  for (const Label& other : labels_)
    if (other.live && other.age < kStackSeconds && glm::distance(other.world, worldPosition) < kStackMetres)
      ++below;
  // With two recent texts nearby and font size 46 the lift is 2 × 46 × 1.1 = 101.2 units; with
  // four it wraps back to 0.
  return static_cast<float>(below % kStackHeight) * static_cast<float>(style.fontSize) * kLineSpacing;
}

void FloatingTextDisplay::Update() {
  const float dt = time().DeltaTime();
  for (Label& label : labels_) {
    if (!label.live) continue;
    label.age += dt;
    if (label.age >= styles[static_cast<size_t>(label.kind)].lifetime) {
      label.live = false;
      label.text->gameObject().SetActive(false);
      continue;
    }
    Place(label);
  }
}

// Works everything out afresh from the age and the world point, so no error builds up between
// frames.
void FloatingTextDisplay::Place(Label& label) const {
  const FloatingTextStyle& style = styles[static_cast<size_t>(label.kind)];
  const float t = std::clamp(label.age / style.lifetime, 0.0f, 1.0f);
  const Vec2 size = rect_->rect().size;
  const float aspect = size.y > 0 ? size.x / size.y : 1;
  Vec3 viewport(0.5f, 0.5f, 1);
  if (camera) viewport = camera->WorldToViewportPoint(label.world, aspect);
  // Fast at first, then slowing: halfway through the lifetime the text has made 75% of its rise.
  const float eased = 1 - (1 - t) * (1 - t);
  label.rect->anchoredPosition = Vec2(viewport) * size + Vec2(0, label.lift + style.rise * eased);
  // Opaque for the first 60%, then linear: at t = 0.8 the alpha is 0.5.
  const float fade = t < kFadeFrom ? 1 : 1 - (t - kFadeFrom) / (1 - kFadeFrom);
  // A point behind the camera can still project onto the screen, so its text is made transparent.
  label.text->color.a = viewport.z > 0 ? fade : 0;
  // A start scale of 1.7 is down to 1.35 at t = 0.1 and stays at 1 from t = 0.2 on.
  const float pop = glm::mix(style.pop, 1.0f, std::min(1.0f, t / kPopTime));
  label.text->transform().SetLocalScale(Vec3(pop, pop, 1));
}

int FloatingTextDisplay::activeCount() const {
  return static_cast<int>(
      std::count_if(labels_.begin(), labels_.end(), [](const Label& l) { return l.live; }));
}

}  // namespace platform
