#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace quorvane {

// One field of a result set row. Booleans (columns declared BOOLEAN) read as text "True" or
// "False"; any non-zero value is True.
class FieldValue {
  public:
    FieldValue() = default;
    FieldValue(QVariant value, bool isBoolean) : value_(std::move(value)), boolean_(isBoolean) {}

    bool isNull() const { return value_.isNull(); }
    bool isBoolean() const { return boolean_; }
    const QVariant& variant() const { return value_; }

    QString toText() const;
    qint32 toInt() const;
    double toDouble() const;
    bool toBool() const;
    QDateTime toDateTime() const;

  private:
    QVariant value_;
    bool boolean_ = false;
};

}  // namespace quorvane
