#pragma once
// The title's widgets, in the game's look: rounded dark-blue panels with light borders, gold accents.
#include <string>

#include "platform/core/Scene.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {
class Button;
class RectTransform;
class Slider;
class Text;
class WindowToggle;
}  // namespace platform

namespace content {

// The rectangle of a graphic that is not awake yet (Graphic::rectTransform is set on waking).
platform::RectTransform& RectOf(platform::Graphic& graphic);

// A button with a centred label; `label` receives the label for texts set later.
platform::Button& TitleButton(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                              platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                              platform::Text** label, int fontSize = 36);

// A modal window: a full-screen dim that takes every pointer and a centred panel. The toggle is
// named after the window and starts off.
struct TitleWindow {
  platform::WindowToggle* toggle = nullptr;
  platform::GameObject* panel = nullptr;
};
TitleWindow ModalWindow(platform::Scene& s, const std::string& name, platform::GameObject& canvas,
                        platform::Vec2 size);
// A heading at the top of a window panel.
platform::Text& WindowHeading(platform::Scene& s, platform::GameObject& panel, const std::string& text);
// A "×" in the panel's top right corner that closes the window.
platform::Button& CloseButton(platform::Scene& s, platform::GameObject& panel,
                              platform::WindowToggle& window);

// A draggable slider 0..1 with a track, a gold fill and a round knob.
platform::Slider& SettingSlider(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                                platform::Vec2 position, platform::Vec2 size);

}  // namespace content
