#pragma once
#include <string>

#include "platform/core/Scene.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/TextLayout.hpp"

namespace platform {
class Button;
class Canvas;
class Image;
class ProceduralSprites;
class RectTransform;
class ScrollView;
struct Sprite;
class Text;
class WindowToggle;
}  // namespace platform

namespace content::ui {

// The one look of every game window: rounded dark-blue panels with light borders, gold accents,
// large type; the active state button yellow, the others white.
class Theme {
 public:
  static constexpr platform::Color kPanel{0.07f, 0.13f, 0.32f, 1};
  static constexpr platform::Color kPanelInner{0.11f, 0.2f, 0.44f, 1};
  // A slider's groove: lighter than the panel it is cut into, so the empty part shows.
  static constexpr platform::Color kTrack{0.3f, 0.38f, 0.6f, 1};
  static constexpr platform::Color kBorder{0.72f, 0.84f, 1.0f, 1};
  static constexpr platform::Color kGold{1, 0.8f, 0.26f, 1};
  static constexpr platform::Color kText{1, 1, 1, 1};
  static constexpr platform::Color kTextDim{0.75f, 0.82f, 0.95f, 1};
  static constexpr platform::Color kInk{0.08f, 0.1f, 0.2f, 1};
  static constexpr platform::Color kButton{1, 1, 1, 1};
  static constexpr platform::Color kActive{1, 0.86f, 0.2f, 1};
  static constexpr platform::Color kBackdrop{0, 0, 0.04f, 0.55f};
  static constexpr int kTitleSize = 52;
  static constexpr int kBodySize = 38;
  static constexpr int kButtonSize = 40;

  // The UI's shared sprites.
  static const platform::ProceduralSprites& Sprites(platform::Scene& scene);
  // A nine-sliced image of `sprite` in `color` on `object`.
  static platform::Image& SlicedImage(platform::GameObject& object, const platform::Sprite& sprite,
                                      platform::Color color);
  // A screen-space canvas named `name`.
  static platform::Canvas& MakeCanvas(platform::Scene& scene, const std::string& name, int sortingOrder = 0);
  // A rounded panel with a light border; anchor and pivot at `anchor`.
  static platform::GameObject& Panel(platform::Scene& scene, const std::string& name,
                                     platform::GameObject& parent, platform::Vec2 anchor,
                                     platform::Vec2 position, platform::Vec2 size,
                                     platform::Color fill = kPanel);
  // A label filling its parent inside `inset`.
  static platform::Text& Label(platform::Scene& scene, const std::string& name, platform::GameObject& parent,
                               const std::string& text, int size, platform::Color color,
                               platform::TextAnchor alignment = platform::TextAnchor::kMiddleCenter,
                               float inset = 12);
  // A white rounded button with a dark caption; its image is the button's target graphic.
  static platform::Button& MakeButton(platform::Scene& scene, const std::string& name,
                                      platform::GameObject& parent, platform::Vec2 anchor,
                                      platform::Vec2 position, platform::Vec2 size,
                                      const std::string& caption);
  // A command button that reads over any ground: a drop shadow, a face in `face` (white, or the
  // active yellow), a dark outline, an icon and a caption. A square button stacks the icon above
  // the caption; a wide one puts it on the left. The face is the button's target graphic.
  struct IconButton {
    platform::Button* button = nullptr;
    platform::Image* face = nullptr;
    platform::Text* caption = nullptr;
  };
  static IconButton MakeIconButton(platform::Scene& scene, const std::string& name,
                                   platform::GameObject& parent, platform::Vec2 anchor,
                                   platform::Vec2 position, platform::Vec2 size, const platform::Sprite& icon,
                                   const std::string& caption, platform::Color face = kButton);
  static constexpr platform::Color kShadow{0, 0.02f, 0.1f, 0.5f};
  static constexpr platform::Vec2 kShadowOffset{5, -8};

  // A window toggled by `windowName`: a dimmed backdrop that takes the pointer, a centred panel
  // with a gold title, and an empty child "Body" below the title for the window's content.
  static platform::WindowToggle& MakeWindow(platform::Scene& scene, const std::string& name,
                                            const std::string& windowName, platform::GameObject& canvas,
                                            platform::Vec2 size, const std::string& title);

  // A clipped, scrolling list filling `parent` less `inset` on every side: the child "Viewport"
  // (tinted `shade`) holds "Content", a vertical layout from the top that grows with its entries.
  struct ScrollList {
    platform::RectTransform* viewport = nullptr;
    platform::GameObject* content = nullptr;
    platform::ScrollView* scroll = nullptr;
  };
  static ScrollList MakeScrollList(platform::Scene& scene, platform::GameObject& parent,
                                   platform::Vec2 insetMin, platform::Vec2 insetMax, platform::Color shade,
                                   float padding, float spacing);
};

}  // namespace content::ui
