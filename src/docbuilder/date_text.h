#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace quorvane {

// How the pages show dates and times.

// The long date form of the user's regional settings.
QString LongDate(const QDate& date);

// 24-hour time, two-digit hours and minutes: "14:07".
QString HoursAndMinutes(const QTime& time);

// "{long date} at {HH:mm}", as the summary page shows when a parse was made.
QString DateAtTime(const QDateTime& moment);

}  // namespace quorvane
