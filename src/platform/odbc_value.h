#pragma once

#include <QString>

namespace quorvane {

// One field of an ODBC result row, read as text whatever the column's type.
class OdbcValue {
  public:
    OdbcValue() = default;  // null
    explicit OdbcValue(QString text) : text_(std::move(text)), null_(false) {}

    bool isNull() const { return null_; }
    // The text; empty for null.
    const QString& toText() const { return text_; }
    // The number the text holds (a decimal is rounded); 0 for null or text that is none.
    qint32 toInt() const;

  private:
    QString text_;
    bool null_ = true;
};

}  // namespace quorvane
