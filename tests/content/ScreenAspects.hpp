/*
 * Gives the layout tests a table of screen sizes to loop over, checks for overlap and containment,
 * and a printer that puts a rectangle into failure messages.
 */
#pragma once
// Screen sizes from 4:3 to 21:9 (phones held sideways are 19.5:9 and 20:9) and the rectangle checks
// the layout tests share.
#include <string>

#include "platform/ui/RectTransform.hpp"

namespace screens {

struct Screen {
  const char* name;
  platform::Vec2 pixels;
};
inline const Screen kScreens[] = {
    {"4:3 small", {1024, 768}},   {"4:3", {1280, 960}},    {"16:10", {1680, 1050}},
    {"16:9", {1920, 1080}},       {"19.5:9", {1560, 720}}, {"19.5:9 phone", {2340, 1080}},
    {"20:9 phone", {2400, 1080}}, {"21:9", {2560, 1080}},
};

// Strict comparisons keep rectangles that share only an edge apart: one ending at x = 100 does not
// overlap one starting at x = 100.
inline bool Overlap(const platform::UiRect& a, const platform::UiRect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// Two opposite corners are enough because both rectangles are axis-aligned.
inline bool Inside(const platform::UiRect& inner, const platform::UiRect& outer) {
  return outer.Contains(inner.min) && outer.Contains(inner.max());
}

inline std::string Describe(const platform::UiRect& r) {
  return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") size (" +
         std::to_string(r.size.x) + ", " + std::to_string(r.size.y) + ")";
}

}  // namespace screens
