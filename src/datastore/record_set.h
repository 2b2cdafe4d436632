#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "datastore/field_value.h"

namespace quorvane {

class SqliteStatement;

// A forward-only, read-only result set of the DataStore. A closed one holds no rows; reading
// loops end at once on it.
class RecordSet {
  public:
    RecordSet();  // closed
    explicit RecordSet(std::unique_ptr<SqliteStatement> statement);
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;
    ~RecordSet();

    bool isOpen() const { return statement_ != nullptr; }
    bool eof() const { return !isOpen() || atEnd_; }
    void moveNext();
    // Whether the last step failed (the set then reads as at its end).
    bool failed() const { return failed_; }
    QString errorDescription() const { return errorDescription_; }

    int fieldCount() const { return static_cast<int>(names_.size()); }
    QString fieldName(int index) const { return names_.value(index); }
    // Position of the field named so, without regard to case; -1 when there is none.
    int fieldIndex(const QString& name) const;
    // The current row's field; a null value for an unknown name or past the end.
    FieldValue field(const QString& name) const;
    FieldValue field(int index) const;

    void close();

  private:
    void step();

    std::unique_ptr<SqliteStatement> statement_;
    QStringList names_;
    std::vector<bool> booleans_;
    bool atEnd_ = true;
    bool failed_ = false;
    QString errorDescription_;
};

}  // namespace quorvane
