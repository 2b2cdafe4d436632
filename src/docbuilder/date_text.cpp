/*
 * Turns dates and times into page text: long dates in the system locale's format, times as 24-hour
 * HH:mm, joined by " at ".
 */
#include "docbuilder/date_text.h"

#include <QLocale>

namespace quorvane {

QString LongDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::LongFormat);
}

QString HoursAndMinutes(const QTime& time) { return time.toString(QStringLiteral("HH:mm")); }

QString DateAtTime(const QDateTime& moment) {
    return LongDate(moment.date()) + " at " + HoursAndMinutes(moment.time());
}

}  // namespace quorvane
