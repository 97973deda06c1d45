/*
 * Turns server times into the number text kept in the store and back, and tells whether two times
 * share a calendar day. Stored values count 100-nanosecond ticks from year 1 with a flag bit on
 * top, so ToText and FromText must use the same constants.
 */
#include "skins/SkinDate.hpp"

#include <charconv>
#include <cstdio>

namespace skins {

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::year_month_day;

constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr uint64_t kUtcKind = uint64_t{1} << 62;
// All bits below the flag, so masking with it leaves the bare tick count.
constexpr uint64_t kTickMask = kUtcKind - 1;

}  // namespace

// The ticks stay below bit 62, so the flag does not disturb them: 1970-01-01 00:00 becomes
// 5233041986427387904.
std::string SkinDate::ToText(Time time) {
  const int64_t ticks = kUnixEpochTicks + time.time_since_epoch().count() * kTicksPerMs;
  return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | kUtcKind));
}

// The whole text must be one number that fits 64 bits; empty text, trailing characters or overflow
// give nullopt. Ticks finer than a millisecond are dropped.
std::optional<SkinDate::Time> SkinDate::FromText(std::string_view text) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & kTickMask);
  return Time(std::chrono::milliseconds((ticks - kUnixEpochTicks) / kTicksPerMs));
}

// Compares year, month and day, so 5 May and 5 June differ although DayOfMonth gives 5 for both.
bool SkinDate::SameServerDay(Time a, Time b) {
  return year_month_day(floor<days>(a)) == year_month_day(floor<days>(b));
}

unsigned SkinDate::DayOfMonth(Time time) {
  return static_cast<unsigned>(year_month_day(floor<days>(time)).day());
}

std::string SkinDate::LogText(Time time) {
  // Rounding down to midnight leaves the time of day as the remainder, which is never negative,
  // even before 1970.
  const auto day = floor<days>(time);
  const year_month_day ymd(day);
  const std::chrono::hh_mm_ss clock(floor<std::chrono::seconds>(time - day));
  char text[128];  // room for any int, so the compiler can prove nothing is cut
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                static_cast<long>(clock.seconds().count()));
  return text;
}

}  // namespace skins
