#pragma once

#include <QString>

namespace quorvane {

// When an event runs, as information_schema.EVENTS lists it; times as the server writes them
// ("2024-01-01 00:00:00"), empty for none.
struct EventTiming {
    QString type{};  // "ONE TIME" or "RECURRING"
    QString executeAt{};
    QString intervalValue{};  // "1", or "1:30" for a compound field
    QString intervalField{};  // "DAY", "HOUR_MINUTE", ...
    QString starts{};
    QString ends{};
};

// The schedule as a reader would write it in CREATE EVENT: "AT '2024-06-01 12:00:00'" or
// "EVERY 1 DAY STARTS '2024-01-01 00:00:00' ENDS '2025-01-01 00:00:00'".
QString EventScheduleText(const EventTiming& timing);

}  // namespace quorvane
