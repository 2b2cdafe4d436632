#pragma once

#include <QDateTime>
#include <QString>

namespace quorvane {

class Reporter;
class RecordSet;
struct ErrorContext;

// Field reads of the window's procedures. A read fails when the current row has no field of
// that name: the failure is reported through ReportError with the caller's context and the
// target keeps its value. A Null field reads as an empty text, False, 0 or an invalid date.
bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, QString& target,
               const ErrorContext& where);
bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, bool& target,
               const ErrorContext& where);
bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, qint32& target,
               const ErrorContext& where);
bool ReadField(Reporter& reporter, const RecordSet& rows, const QString& name, QDateTime& target,
               const ErrorContext& where);

// Reports a result set whose reading stopped on a failed step rather than at its end.
void ReportReadFailure(Reporter& reporter, const RecordSet& rows, const ErrorContext& where);

}  // namespace quorvane
