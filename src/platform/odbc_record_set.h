#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/odbc_error.h"
#include "platform/odbc_handle.h"
#include "platform/odbc_value.h"

namespace quorvane {

struct OdbcSession;

// The rows of one executed statement, read forward only. Every field of the current row is
// read as text when the set moves to it, long texts whole. A closed set (the statement failed
// or returned no rows) holds no rows, so reading loops end at once. Keeps its connection's
// handles alive. Move-only.
class OdbcRecordSet {
  public:
    OdbcRecordSet() = default;  // closed
    ~OdbcRecordSet();
    OdbcRecordSet(OdbcRecordSet&&) noexcept;
    OdbcRecordSet& operator=(OdbcRecordSet&&) noexcept;

    bool isOpen() const { return statement_.isValid(); }
    bool eof() const { return !isOpen() || atEnd_; }
    void moveNext();
    // Whether reading a row failed; the set then reads as at its end and errors() says why.
    bool failed() const { return !errors_.isEmpty(); }
    const OdbcErrors& errors() const { return errors_; }

    int fieldCount() const { return static_cast<int>(names_.size()); }
    // The column's label as the server gives it; empty for a position out of range.
    QString fieldName(int index) const { return names_.value(index); }
    // The position of the field so labelled, without regard to case; -1 when there is none.
    int fieldIndex(const QString& name) const;
    // The current row's field; null for an unknown field or at the end.
    OdbcValue field(const QString& name) const { return field(fieldIndex(name)); }
    OdbcValue field(int index) const;

    void close();

    // Calls whileReading after every `every` rows read: a long result is read in the caller's
    // thread, and a window keeps repainting meanwhile.
    void setWhileReading(std::function<void()> whileReading, int every = 1024) {
        whileReading_ = std::move(whileReading);
        rowsBetweenCalls_ = every > 0 ? every : 1;
    }

  private:
    friend class OdbcConnection;
    // Takes an executed statement: reads its labels and moves to the first row. A statement
    // without result columns leaves the set closed.
    OdbcRecordSet(std::shared_ptr<OdbcSession> session, OdbcHandle statement);

    bool readLabels();
    void fetch();
    bool readField(int index, OdbcValue& value);
    void fail(OdbcErrors errors);

    std::shared_ptr<OdbcSession> session_;
    OdbcHandle statement_;  // declared after session_, so freed before it
    QStringList names_;
    QList<OdbcValue> row_;
    bool atEnd_ = true;
    OdbcErrors errors_;
    std::vector<char16_t> buffer_;  // for SQLGetData, allocated with the first field read
    std::function<void()> whileReading_;
    int rowsBetweenCalls_ = 1024;
    qint64 rowsRead_ = 0;
};

}  // namespace quorvane
