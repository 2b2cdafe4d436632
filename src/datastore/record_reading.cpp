/*
 * Reads named fields of a RecordSet's current row into typed targets and reports failures through
 * ReportError. Each ReadField overload differs only in the FieldValue conversion it passes to
 * Read. ReportReadFailure is called after a loop over the rows, to tell a step that failed from
 * one that ended.
 */
#include "datastore/record_reading.h"

#include "datastore/record_set.h"
#include "support/report_error.h"

namespace quorvane {

namespace {

template <typename T, typename Convert>
bool Read(Reporter& reporter, const RecordSet& rows, const QString& name, T& target,
          const ErrorContext& where, Convert convert) {
    // At eof there is no current row, so a read past the end is reported as a missing name. In
    // both cases target is left unchanged. Names match regardless of case, as fieldIndex compares
    // them.
    if (rows.eof() || rows.fieldIndex(name) < 0) {
        ReportError(reporter, -1,
                    "Item cannot be found in the collection corresponding to the requested "
                    "name or ordinal: " +
                        name,
                    where);
        return false;
    }
    // The field is looked up by name a second time, now known to exist.
    target = convert(rows.field(name));
    return true;
}

}  // namespace

bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, QString& target,
               const ErrorContext& where) {
    return Read(reporter, rows, name, target, where,
                [](const FieldValue& value) { return value.toText(); });
}

bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, bool& target,
               const ErrorContext& where) {
    return Read(reporter, rows, name, target, where,
                [](const FieldValue& value) { return value.toBool(); });
}

bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, qint32& target,
               const ErrorContext& where) {
    return Read(reporter, rows, name, target, where,
                [](const FieldValue& value) { return value.toInt(); });
}

bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, QDateTime& target,
               const ErrorContext& where) {
    return Read(reporter, rows, name, target, where,
                [](const FieldValue& value) { return value.toDateTime(); });
}

void ReportReadFailure(Reporter& reporter, const RecordSet& rows, const ErrorContext& where) {
    // A set that simply reached its end reports nothing.
    if (rows.failed()) ReportError(reporter, -1, rows.errorDescription(), where);
}

}  // namespace quorvane
