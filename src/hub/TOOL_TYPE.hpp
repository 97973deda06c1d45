#pragma once
// What the special chests hold: the four magic tools by number ("Tool" + n), and the bag.

namespace hub {

enum class TOOL_TYPE { BALL = 0, HAMMER = 1, AXE = 2, ARROW = 3, NUM = 4, BAG1 = 100 };

inline constexpr int kToolNum = static_cast<int>(TOOL_TYPE::NUM);

// Whether `idx` names a find a chest can hold: a magic tool or the bag.
constexpr bool IsToolFind(int idx) {
  return (idx >= 0 && idx < kToolNum) || idx == static_cast<int>(TOOL_TYPE::BAG1);
}

}  // namespace hub
