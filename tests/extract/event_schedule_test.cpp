/*
 * Checks that EventScheduleText rebuilds an event's schedule clause the way CREATE EVENT writes
 * it. A one-time event becomes AT and its moment. A recurring one becomes EVERY, a count and a
 * unit, then STARTS and ENDS only when those times are listed. Each case is a timing row as the
 * server lists it, paired with the exact text expected.
 */
#include "extract/event_schedule.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(EventSchedule, ReadsAsCreateEventWritesIt) {
    struct Case {
        const char* name;
        EventTiming timing;
        const char* schedule;
    };
    // The event type is matched in any letter case. An interval with a colon, such as 1:30, is
    // quoted, while a plain count such as 15 is not.
    const Case cases[] = {
        {"once", {"ONE TIME", "2030-06-01 12:00:00"}, "AT '2030-06-01 12:00:00'"},
        {"once, in the server's lower case",
         {"one time", "2030-06-01 12:00:00"},
         "AT '2030-06-01 12:00:00'"},
        {"recurring from a start",
         {"RECURRING", "", "1", "DAY", "2024-01-01 03:00:00"},
         "EVERY 1 DAY STARTS '2024-01-01 03:00:00'"},
        {"recurring between a start and an end",
         {"RECURRING", "", "15", "MINUTE", "2024-01-01 00:00:00", "2024-12-31 23:59:59"},
         "EVERY 15 MINUTE STARTS '2024-01-01 00:00:00' ENDS '2024-12-31 23:59:59'"},
        {"a compound interval is quoted",
         {"RECURRING", "", "1:30", "HOUR_MINUTE", "2024-01-01 00:00:00"},
         "EVERY '1:30' HOUR_MINUTE STARTS '2024-01-01 00:00:00'"},
        {"no start listed", {"RECURRING", "", "2", "WEEK"}, "EVERY 2 WEEK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EventScheduleText(c.timing), c.schedule);
    }
}

}  // namespace
}  // namespace quorvane
