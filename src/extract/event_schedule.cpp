/*
 * EventScheduleText rebuilds a CREATE EVENT schedule clause from an event's timing fields.
 */
#include "extract/event_schedule.h"

#include "extract/extraction_run.h"

namespace quorvane {

namespace {

// A value such as 5 is written bare, EVERY 5 MINUTE; 1:30 fails this test and goes through
// MySqlText.
bool IsWholeNumber(const QString& text) {
    bool isNumber = false;
    text.toLongLong(&isNumber);
    return isNumber;
}

}  // namespace

QString EventScheduleText(const EventTiming& timing) {
    // A ONE TIME event, in any case, becomes AT with its time through MySqlText; every other type
    // is written as recurring.
    if (timing.type.compare(QLatin1String("ONE TIME"), Qt::CaseInsensitive) == 0)
        return "AT " + MySqlText(timing.executeAt);
    // A compound interval ("1:30" HOUR_MINUTE) is a quoted text in CREATE EVENT.
    QString schedule = "EVERY " +
                       (IsWholeNumber(timing.intervalValue) ? timing.intervalValue.trimmed()
                                                            : MySqlText(timing.intervalValue)) +
                       ' ' + timing.intervalField;
    if (!timing.starts.isEmpty()) schedule += " STARTS " + MySqlText(timing.starts);
    if (!timing.ends.isEmpty()) schedule += " ENDS " + MySqlText(timing.ends);
    return schedule;
}

}  // namespace quorvane
