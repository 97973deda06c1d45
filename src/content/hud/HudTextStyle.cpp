/*
 * Applies large text and outlines to the scene's texts and can take both back. The choice comes
 * from the store at Start or from the settings component through PUB_Restyle, and LateUpdate
 * repeats the pass when the object count changes. Each pass works from remembered base values, not
 * from a text's current ones, so repeated scaling never adds up.
 */
#include "content/hud/HudTextStyle.hpp"

#include <algorithm>
#include <cmath>

#include "boot/SaveKeys.hpp"
#include "boot/SaveReader.hpp"
#include "hub/MainConfigWindow.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneReferences.hpp"
#include "platform/ui/Image.hpp"

namespace content {
namespace {

constexpr platform::Color kDarkEdge{0.02f, 0.03f, 0.08f, 1};
constexpr platform::Color kLightEdge{1, 1, 1, 0.9f};

int Scaled(int size) {
  return static_cast<int>(std::lround(static_cast<float>(size) * HudTextStyle::kLargeScale));
}

bool IsDark(platform::Color c) {
  // Weighted brightness, alpha ignored: pure green gives 0.59 and counts as light, pure red gives
  // 0.3 and counts as dark.
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b < 0.5f;
}

}  // namespace

void HudTextStyle::Awake() {
  if (!m_FromStore) platform::RequireSceneReferences(*this, "HudTextStyle", {VALDRUNE_SCENE_REF(m_Settings)});
}

void HudTextStyle::Start() {
  if (!m_FromStore) return;
  const boot::SaveReader saved(store());
  m_large = saved.Int(boot::keys::TextSize, boot::defaults::TextSize) == 1;
  m_outline = saved.Int(boot::keys::Outline, boot::defaults::Outline) == 1;
  if (Styled()) Restyle();
}

void HudTextStyle::PUB_Restyle() {
  // When both options have just been switched off, one more pass is needed to put the base values
  // back.
  const bool wasStyled = Styled();
  m_large = m_Settings->LargeText();
  m_outline = m_Settings->Outline();
  if (wasStyled || Styled()) Restyle();
}

// A spawn or a removal changes the object count: only then can a text be new.
void HudTextStyle::LateUpdate() {
  if (Styled() && scene().ObjectCount() != m_seenObjects) Restyle();
}

HudTextStyle::Base HudTextStyle::BaseOf(platform::Text& text) const {
  // The binary search relies on m_bases being sorted by key, as Restyle leaves it.
  const auto found =
      std::lower_bound(m_bases.begin(), m_bases.end(), &text,
                       [](const Base& base, const platform::Text* key) { return base.key < key; });
  // The same address may be a new text where a removed one was: the checked handle tells.
  if (found != m_bases.end() && found->key == &text && found->text.Get() == &text) return *found;
  // A text seen for the first time is still unstyled, so its present values become its base.
  return Base{&text, &text, text.fontSize, text.minSize, text.maxSize, text.bestFit, text.outline};
}

void HudTextStyle::Style(platform::Text& text, const Base& base) const {
  text.fontSize = m_large ? Scaled(base.fontSize) : base.fontSize;
  text.bestFit = m_large || base.bestFit;
  text.maxSize = m_large ? Scaled(base.bestFit ? base.maxSize : base.fontSize) : base.maxSize;
  // Never below the size it has at normal: large text only shrinks back to that.
  text.minSize = m_large && !base.bestFit ? base.fontSize : base.minSize;
  text.outline = base.outline;
  if (m_outline) {
    text.outline.enabled = true;
    text.outline.color = IsDark(text.color) ? kLightEdge : kDarkEdge;
    text.outline.distance = kOutlineDistance;
  }
}

void HudTextStyle::Restyle() {
  m_seenObjects = scene().ObjectCount();
  m_texts.clear();
  scene().FindComponents(m_texts, true);
  m_nextBases.clear();
  for (platform::Text* text : m_texts) {
    // BaseOf still reads m_bases during this loop, so the new list is built apart and swapped in
    // afterwards; removed texts drop out that way.
    m_nextBases.push_back(BaseOf(*text));
    Style(*text, m_nextBases.back());
  }
  std::sort(m_nextBases.begin(), m_nextBases.end(),
            [](const Base& a, const Base& b) { return a.key < b.key; });
  m_bases.swap(m_nextBases);
  m_images.clear();
  scene().FindComponents(m_images, true);
  for (platform::Image* image : m_images)
    if (image->gameObject().name() == "IconOutline") image->gameObject().SetActive(m_outline);
}

}  // namespace content
