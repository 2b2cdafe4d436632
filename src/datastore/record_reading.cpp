#include "datastore/record_reading.h"

#include "datastore/record_set.h"
#include "support/report_error.h"

namespace quorvane {

namespace {

template <typename T, typename Convert>
bool Read(AppContext& context, const RecordSet& rows, const QString& name, T& target,
          const ErrorContext& where, Convert convert) {
    if (rows.eof() || rows.fieldIndex(name) < 0) {
        ReportError(context, -1,
                    "Item cannot be found in the collection corresponding to the requested "
                    "name or ordinal: " +
                        name,
                    where);
        return false;
    }
    target = convert(rows.field(name));
    return true;
}

}  // namespace

bool ReadField(AppContext& context, const RecordSet& rows, const QString& name, QString& target,
               const ErrorContext& where) {
    return Read(context, rows, name, target, where,
                [](const FieldValue& value) { return value.toText(); });
}

bool ReadField(AppContext& context, const RecordSet& rows, const QString& name, bool& target,
               const ErrorContext& where) {
    return Read(context, rows, name, target, where,
                [](const FieldValue& value) { return value.toBool(); });
}

bool ReadField(AppContext& context, const RecordSet& rows, const QString& name, qint32& target,
               const ErrorContext& where) {
    return Read(context, rows, name, target, where,
                [](const FieldValue& value) { return value.toInt(); });
}

bool ReadField(AppContext& context, const RecordSet& rows, const QString& name, QDateTime& target,
               const ErrorContext& where) {
    return Read(context, rows, name, target, where,
                [](const FieldValue& value) { return value.toDateTime(); });
}

void ReportReadFailure(AppContext& context, const RecordSet& rows, const ErrorContext& where) {
    if (rows.failed()) ReportError(context, -1, rows.errorDescription(), where);
}

}  // namespace quorvane
