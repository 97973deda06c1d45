#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/ui/Text.hpp"

namespace platform {
class Image;
}

namespace hub {
class MainConfigWindow;
}

namespace content {

// The text size and the outline chosen in the settings, laid over every text of the scene's UI.
// Large text grows each label by kLargeScale but lets it shrink back to its normal size where its
// box is too small (best fit), so no layout overflows more than it does at the normal size. The
// outline draws an edge behind every text, dark behind light letters and light behind dark ones,
// and shows the dark copies behind the HUD's icons ("IconOutline"). Texts spawned later (notices)
// are styled as they appear; with both settings off nothing is done at all.
class HudTextStyle : public platform::Component {
 public:
  static constexpr float kLargeScale = 1.3f;
  static constexpr platform::Vec2 kOutlineDistance{3, -3};  // reference units

  // Set in the scene. A scene without the settings window (the title) sets m_FromStore instead:
  // the stored choice is applied as the style starts.
  hub::MainConfigWindow* m_Settings = nullptr;
  bool m_FromStore = false;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Applies the settings' choice now.
  void PUB_Restyle();

 private:
  // A text as it was built, before any style; `key` orders the list for lookups.
  struct Base {
    const platform::Text* key;
    platform::Ref<platform::Text> text;
    int fontSize;
    int minSize;
    int maxSize;
    bool bestFit;
    platform::TextEffect outline;
  };
  bool Styled() const { return m_large || m_outline; }
  void Restyle();
  Base BaseOf(platform::Text& text) const;
  void Style(platform::Text& text, const Base& base) const;

  bool m_large = false;
  bool m_outline = false;
  size_t m_seenObjects = 0;
  // Sorted by key; the two lists trade places on each restyle, so steady play allocates nothing.
  std::vector<Base> m_bases;
  std::vector<Base> m_nextBases;
  std::vector<platform::Text*> m_texts;
  std::vector<platform::Image*> m_images;
};

}  // namespace content
