#pragma once

#include <QString>

namespace quorvane {

class Reporter;

// What a procedure says about itself when one of its steps fails.
struct ErrorContext {
    QString ModuleName;      // "DataStoreClass", "FormMain", "ModuleQuorvane", ...
    QString MethodName;      // "ExecuteSQL", ...
    QString ArgumentNames;   // "SQLStatement As String"
    QString ArgumentValues;  // the values joined by ", "; long bodies as "N/A"
    QString Task;            // "Executing SQL Statement"; empty becomes "Unspecified"
};

// Records one failed step: a message in the errors box, an error block in the current log file
// (or, before the first run, in Error.log together with a message box); counts it against the
// current run. Never fails.
void ReportError(Reporter& reporter, qint32 ErrorNumber, const QString& ErrorDescription,
                 const ErrorContext& where);

}  // namespace quorvane
