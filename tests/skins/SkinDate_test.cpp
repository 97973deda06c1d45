#include "skins/SkinDate.hpp"

#include <gtest/gtest.h>

namespace {

using skins::SkinDate;
using namespace std::chrono;

SkinDate::Time At(int y, unsigned m, unsigned d, int hour = 0) {
  return SkinDate::Time(sys_days(year(y) / month(m) / day(d))) + hours(hour);
}

TEST(SkinDate, TheStoredTextIsTicksSinceYearOneWithTheUtcKind) {
  // 1970-01-01 is 621355968000000000 ticks; the UTC kind sets bit 62.
  EXPECT_EQ(SkinDate::ToText(SkinDate::Time{}), std::to_string(621355968000000000LL | (1LL << 62)));
  const SkinDate::Time t = At(2026, 12, 24, 4) + milliseconds(123);
  EXPECT_EQ(SkinDate::FromText(SkinDate::ToText(t)), t);
  EXPECT_EQ(SkinDate::FromText("621355968000000000"), SkinDate::Time{});  // no kind bits
}

TEST(SkinDate, NoLineupYetAndGarbageAreNoDate) {
  for (const char* text : {"No", "", "12x", " 5", "99999999999999999999"})
    EXPECT_FALSE(SkinDate::FromText(text)) << text;
}

// The day check once compared only the day and the month, so a player back on the same date a
// year later saw last year's lineup.
TEST(SkinDate, SameDateAYearLaterIsANewServerDay) {
  struct Case {
    SkinDate::Time a, b;
    bool same;
  };
  const Case cases[] = {
      {At(2026, 12, 24, 1), At(2026, 12, 24, 23), true},
      {At(2026, 12, 24, 23), At(2026, 12, 25, 0), false},
      {At(2025, 12, 24, 12), At(2026, 12, 24, 12), false},
      {At(2026, 11, 24), At(2026, 12, 24), false},
  };
  for (const Case& c : cases) EXPECT_EQ(SkinDate::SameServerDay(c.a, c.b), c.same);
}

TEST(SkinDate, LogTextAndDayOfMonth) {
  EXPECT_EQ(SkinDate::LogText(At(2026, 3, 7, 5) + minutes(4) + seconds(9)), "2026-03-07 05:04:09");
  EXPECT_EQ(SkinDate::DayOfMonth(At(2026, 3, 7)), 7u);
}

}  // namespace
