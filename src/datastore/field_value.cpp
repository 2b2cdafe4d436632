/*
 * Converts one stored field to text, integer, double, boolean or date-time, choosing each
 * conversion by the variant's type; Null gives empty text, false or an invalid date-time.
 */
#include "datastore/field_value.h"

namespace quorvane {

QString FieldValue::toText() const {
    if (isNull()) return {};
    // Boolean columns print as True or False through toBool; doubles keep 15 significant digits,
    // so 0.1 prints as 0.1.
    if (boolean_) return toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value_.typeId() == QMetaType::Double) return QString::number(value_.toDouble(), 'g', 15);
    return value_.toString();
}

qint32 FieldValue::toInt() const {
    // Integers come as qint64: taken as they are, without QVariant's general conversion.
    if (value_.typeId() == QMetaType::LongLong) return static_cast<qint32>(value_.value<qint64>());
    // Text is trimmed first, so " 42 " gives 42; text that is not a number gives 0.
    if (value_.typeId() == QMetaType::QString) return value_.toString().trimmed().toInt();
    return static_cast<qint32>(value_.toLongLong());
}

double FieldValue::toDouble() const { return value_.toDouble(); }

bool FieldValue::toBool() const {
    if (isNull()) return false;
    if (value_.typeId() == QMetaType::LongLong) return value_.value<qint64>() != 0;
    if (value_.typeId() == QMetaType::QString) {
        const QString text = value_.toString().trimmed();
        if (text.compare("True", Qt::CaseInsensitive) == 0 ||
            text.compare("yes", Qt::CaseInsensitive) == 0)
            return true;
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        return isNumber && number != 0;
    }
    return value_.toDouble() != 0;
}

QDateTime FieldValue::toDateTime() const {
    if (isNull()) return {};
    QString text = value_.toString();
    // Stored date-times separate date and time with a space, as datetime() writes them; the T
    // turns that into ISO text.
    text.replace(' ', 'T');
    return QDateTime::fromString(text, Qt::ISODate);
}

}  // namespace quorvane
