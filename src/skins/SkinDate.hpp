#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skins {

// The stored "date" of the skin shop: the decimal text of a signed 64-bit date value, 100-ns ticks
// since 0001-01-01 00:00 in the low 62 bits and the time's kind (UTC = 1) in the top two.
class SkinDate {
 public:
  using Time = std::chrono::sys_time<std::chrono::milliseconds>;

  SkinDate() = delete;

  static std::string ToText(Time time);
  // Nothing for "No" (no lineup yet) or a text that is not such a value.
  static std::optional<Time> FromText(std::string_view text);
  // The same calendar day in UTC: year, month and day, so a return on the same date a year later
  // is a new day.
  static bool SameServerDay(Time a, Time b);
  // The diagnostic log's form of a time, "2026-12-24 04:05:06".
  static std::string LogText(Time time);
  static unsigned DayOfMonth(Time time);
};

}  // namespace skins
