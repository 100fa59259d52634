/*
 * Checks that DateTime converts between calendar parts and ticks, and that the local time of
 * WallClock is its UTC source plus an offset.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DateTime, TicksMatchTheCalendar) {
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    DateTime d = DateTime::FromParts(2024, 2, 29, 13, 45, 7, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 7);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 13:45:07.250");
    EXPECT_EQ(DateTime::FromParts(2001, 1, 1).DayOfWeek(), 1); // a Monday
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks(), 0);
    WallClock::SetUtcSource([] { return DateTime::FromParts(2030, 6, 1, 12).Ticks(); });
    WallClock::SetLocalOffset([](std::int64_t) { return 3600; });
    // The source is fixed at 12:00 and the offset is 3600 seconds, so the local hour is 13.
    EXPECT_EQ(DateTime::Now().Hour(), 13);
    // Both hooks are static and would otherwise stay in force for later tests.
    WallClock::SetUtcSource(nullptr);
    WallClock::SetLocalOffset(nullptr);
}
