/*
 * Builds the common interface pieces in one style: canvases, panels, labels, buttons, windows and
 * scrolling lists. Each builder creates its objects under the given parent, adds a RectTransform
 * before the graphics, and returns the component or object the caller goes on to adjust. The
 * larger builders are put together from SlicedImage, Label and Panel, so a change in those shows
 * up throughout. Children draw in the order they are created, over their parent, which is why the
 * order of the calls matters.
 */
#include "content/ui/Theme.hpp"

#include <algorithm>

#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content::ui {

using platform::GameObject;
using platform::Vec2;

const platform::ProceduralSprites& Theme::Sprites(platform::Scene& scene) {
  return platform::UiSystem::Of(scene.world()).sprites();
}

// The image keeps a pointer to `sprite`, which therefore has to outlive it. The reference returned
// lets callers go on to switch off raycasts for mere decoration.
platform::Image& Theme::SlicedImage(GameObject& object, const platform::Sprite& sprite,
                                    platform::Color color) {
  auto& image = object.AddComponent<platform::Image>();
  image.sprite = &sprite;
  image.type = platform::Image::Type::kSliced;
  image.color = color;
  return image;
}

platform::Canvas& Theme::MakeCanvas(platform::Scene& scene, const std::string& name, int sortingOrder) {
  auto& canvas = scene.CreateObject(name).AddComponent<platform::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

GameObject& Theme::Panel(platform::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor,
                         Vec2 position, Vec2 size, platform::Color fill) {
  GameObject& panel = scene.CreateObject(name, &parent);
  panel.AddComponent<platform::RectTransform>().Place(anchor, position, size);
  SlicedImage(panel, Sprites(scene).roundedRect(), fill);
  GameObject& border = scene.CreateObject("Border", &panel);
  border.AddComponent<platform::RectTransform>().Stretch();
  // The border covers the whole panel, so it must not catch presses meant for what lies beneath
  // it.
  SlicedImage(border, Sprites(scene).outline(), kBorder).raycastTarget = false;
  return panel;
}

platform::Text& Theme::Label(platform::Scene& scene, const std::string& name, GameObject& parent,
                             const std::string& text, int size, platform::Color color,
                             platform::TextAnchor alignment, float inset) {
  GameObject& object = scene.CreateObject(name, &parent);
  // The same inset is taken off all four sides: 10 in a parent 200 wide leaves the text 180.
  object.AddComponent<platform::RectTransform>().Stretch(Vec2(inset), Vec2(inset));
  auto& label = object.AddComponent<platform::Text>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  return label;
}

platform::Button& Theme::MakeButton(platform::Scene& scene, const std::string& name, GameObject& parent,
                                    Vec2 anchor, Vec2 position, Vec2 size, const std::string& caption) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<platform::RectTransform>().Place(anchor, position, size);
  platform::Image& face = SlicedImage(object, Sprites(scene).roundedRect(), kButton);
  GameObject& rim = scene.CreateObject("Rim", &object);
  rim.AddComponent<platform::RectTransform>().Stretch();
  SlicedImage(rim, Sprites(scene).outline(), kGold).raycastTarget = false;
  auto& button = object.AddComponent<platform::Button>();
  button.targetGraphic = &face;
  platform::Text& text = Label(scene, "Caption", object, caption, kButtonSize, kInk);
  text.bold = true;
  // The caption stays on one line and shrinks to fit, down to half the normal size.
  text.bestFit = true;
  text.wrap = false;
  text.maxSize = kButtonSize;
  text.minSize = kButtonSize / 2;
  return button;
}

Theme::IconButton Theme::MakeIconButton(platform::Scene& scene, const std::string& name, GameObject& parent,
                                        Vec2 anchor, Vec2 position, Vec2 size, const platform::Sprite& icon,
                                        const std::string& caption, platform::Color face) {
  IconButton out;
  // The root carries no image of its own, because a parent draws before its children and the
  // shadow has to lie behind the face. The face is therefore a child, and the button on the root
  // is pointed at it by hand.
  GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<platform::RectTransform>().Place(anchor, position, size);
  GameObject& shadow = scene.CreateObject("Shadow", &object);
  // Opposite insets shift the shadow without resizing it: an offset of (4, -4) adds 4 at the left
  // and takes 4 off at the right, and does the reverse at bottom and top, so it moves right and
  // down.
  shadow.AddComponent<platform::RectTransform>().Stretch(kShadowOffset, -kShadowOffset);
  SlicedImage(shadow, Sprites(scene).roundedRect(), kShadow).raycastTarget = false;
  GameObject& faceObject = scene.CreateObject("Face", &object);
  faceObject.AddComponent<platform::RectTransform>().Stretch();
  out.face = &SlicedImage(faceObject, Sprites(scene).roundedRect(), face);
  GameObject& edge = scene.CreateObject("Edge", &object);
  edge.AddComponent<platform::RectTransform>().Stretch();
  SlicedImage(edge, Sprites(scene).outline(), kInk).raycastTarget = false;
  out.button = &object.AddComponent<platform::Button>();
  out.button->targetGraphic = out.face;

  // Square or tall buttons put the icon above the caption, wide ones put it at the left. A 200 by
  // 200 button is stacked with an icon of 100; a 300 by 100 one is not, and its icon is the
  // smaller of 66 and 102, so a narrow button still leaves room for words.
  const bool stacked = size.y >= size.x * 0.9f;
  const float iconSize = stacked ? size.y * 0.5f : std::min(size.y * 0.66f, size.x * 0.34f);
  // A dark silhouette a little larger than the icon, shown by the HUD's high-contrast outline.
  const auto placeIcon = [&](GameObject& o, float grow) {
    // Shifting the placed edge outwards by half of `grow` keeps the silhouette centred on the
    // icon. For an icon of 100 it grows by 16 and shows 8 on every side.
    auto& rect = o.AddComponent<platform::RectTransform>();
    if (stacked)
      rect.Place(Vec2(0.5f, 1), Vec2(0, -size.y * 0.07f + grow / 2), Vec2(iconSize + grow));
    else
      rect.Place(Vec2(0, 0.5f), Vec2(size.x * 0.06f - grow / 2, 0), Vec2(iconSize + grow));
    auto& image = o.AddComponent<platform::Image>();
    image.sprite = &icon;
    image.raycastTarget = false;
    return &image;
  };
  GameObject& iconOutline = scene.CreateObject("IconOutline", &object);
  placeIcon(iconOutline, iconSize * 0.16f)->color = kInk;
  // Starts hidden and is not handed back in `out`, so whatever shows it has to find it among the
  // button's children by name.
  iconOutline.SetActive(false);
  placeIcon(scene.CreateObject("Icon", &object), 0);

  out.caption = &Label(scene, "Caption", object, caption, kButtonSize, kInk);
  // These insets follow the icon's placing above. Stacked, the icon ends 57% down from the top and
  // the caption starts at 60%; side by side, the icon begins at 6% of the width and the caption 8%
  // plus the icon's size in. Change them together or the two will overlap.
  if (stacked)
    out.caption->rectTransform().Stretch(Vec2(8, size.y * 0.06f), Vec2(8, size.y * 0.6f));
  else
    out.caption->rectTransform().Stretch(Vec2(size.x * 0.08f + iconSize, 8), Vec2(6, 8));
  out.caption->bold = true;
  out.caption->wrap = false;  // a long caption shrinks; only its own line breaks break it
  out.caption->bestFit = true;
  out.caption->maxSize = kButtonSize;
  out.caption->minSize = 14;
  return out;
}

platform::WindowToggle& Theme::MakeWindow(platform::Scene& scene, const std::string& name,
                                          const std::string& windowName, GameObject& canvas, Vec2 size,
                                          const std::string& title) {
  // The root fills the canvas with the backdrop and also carries the toggle, so backdrop and panel
  // belong to one object. Only the toggle is returned; content goes under the child named "Body".
  GameObject& root = scene.CreateObject(name, &canvas);
  root.AddComponent<platform::RectTransform>().Stretch();
  root.AddComponent<platform::Image>().color = kBackdrop;
  GameObject& panel = Panel(scene, "Panel", root, Vec2(0.5f), Vec2(0), size);
  GameObject& header = scene.CreateObject("Title", &panel);
  header.AddComponent<platform::RectTransform>().Place(Vec2(0.5f, 1), Vec2(0, -16), Vec2(size.x - 48, 84));
  platform::Text& heading =
      Label(scene, "Text", header, title, kTitleSize, kGold, platform::TextAnchor::kMiddleCenter, 0);
  heading.bold = true;
  heading.outline.enabled = true;
  heading.outline.color = platform::Color(0.2f, 0.1f, 0, 0.8f);
  GameObject& body = scene.CreateObject("Body", &panel);
  // The title begins 16 below the panel's top and is 84 high, so it ends at 100; the top inset of
  // 116 leaves a gap of 16 beneath it.
  body.AddComponent<platform::RectTransform>().Stretch(Vec2(32, 32), Vec2(32, 116));
  auto& toggle = root.AddComponent<platform::WindowToggle>();
  toggle.windowName = windowName;
  return toggle;
}

// The viewport is the fixed window that clips, and the content inside it is the long strip that
// moves. Rows belong under `content`, where the layout stacks them; anything put straight under
// the viewport would not scroll along.
Theme::ScrollList Theme::MakeScrollList(platform::Scene& scene, platform::GameObject& parent,
                                        platform::Vec2 insetMin, platform::Vec2 insetMax,
                                        platform::Color shade, float padding, float spacing) {
  ScrollList list;
  platform::GameObject& viewport = scene.CreateObject("Viewport", &parent);
  list.viewport = &viewport.AddComponent<platform::RectTransform>();
  list.viewport->Stretch(insetMin, insetMax);
  viewport.AddComponent<platform::Image>().color = shade;
  viewport.AddComponent<platform::RectMask>();
  list.content = &scene.CreateObject("Content", &viewport);
  auto& rect = list.content->AddComponent<platform::RectTransform>();
  // Pinned to the viewport's top edge across its full width, with the pivot on that edge too, so
  // the strip grows downwards as rows are added. A size delta of zero means exactly the viewport's
  // width and no height until the layout fits it to the rows.
  rect.anchorMin = platform::Vec2(0, 1);
  rect.anchorMax = platform::Vec2(1, 1);
  rect.pivot = platform::Vec2(0.5f, 1);
  rect.sizeDelta = platform::Vec2(0);
  auto& layout = list.content->AddComponent<platform::VerticalLayout>();
  layout.padding = platform::Vec4(padding, padding, padding, padding);
  layout.spacing = spacing;
  layout.fitHeight = true;
  list.scroll = &viewport.AddComponent<platform::ScrollView>();
  list.scroll->viewport = list.viewport;
  list.scroll->content = &rect;
  return list;
}

}  // namespace content::ui
