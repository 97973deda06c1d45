#pragma once
// Small builders for the HUD and its windows: the look of panels, gauges, labels and buttons.
#include <string>

#include "platform/core/Scene.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace content::hud {

inline const platform::Color kWhite{1, 1, 1, 1};
inline const platform::Color kInk{0.1f, 0.12f, 0.22f, 1};
inline const platform::Color kGold{1, 0.82f, 0.3f, 1};
inline const platform::Color kDark{0.05f, 0.07f, 0.16f, 1};
// Opaque: a window's text must not compete with the scene behind it.
inline const platform::Color kPanel{0.1f, 0.16f, 0.36f, 1};
inline const platform::Color kPanelLight{0.2f, 0.3f, 0.58f, 1};
inline const platform::Color kBorder{0.72f, 0.84f, 1, 1};
inline const platform::Color kHpColor{0.3f, 0.9f, 0.35f, 1};
inline const platform::Color kMpColor{0.3f, 0.6f, 1, 1};
inline const platform::Color kExpColor{1, 0.75f, 0.2f, 1};

// A rounded dark-blue panel with a light border, placed at an anchor with its pivot there too.
platform::GameObject& Panel(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                            platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);
// A plain coloured rectangle.
platform::Image& Box(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                     platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                     platform::Color color);
platform::Text& Text(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                     const std::string& text, int size, platform::Color color, platform::Vec2 anchor,
                     platform::Vec2 position, platform::Vec2 boxSize);
// A one-line text, empty at first, that shrinks to its box (to half its size) rather than break.
platform::Text& FittedLine(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                           int size, platform::Color color, platform::Vec2 anchor, platform::Vec2 position,
                           platform::Vec2 boxSize);
// A centred label filling nothing yet: callers stretch or place it.
platform::Text& Label(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                      const std::string& text, int size, platform::Color color);
// A message on `root`: a sliced panel that lets touches through, with a gold label of `size` over
// all of it, text to come.
platform::Text& MessagePlate(platform::GameObject& root, const std::string& labelName, int size,
                             platform::Color panel);
// A horizontal gauge from 0 to 1 with a dark track and a coloured fill.
platform::Slider& Gauge(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                        platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                        platform::Color fill);
platform::Button& RoundButton(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                              platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                              platform::Color color);

}  // namespace content::hud
