/*
 * Prepares the program folder and then the DataStore file, reporting either failure with one error
 * context that carries the caller's module name.
 */
#include "commands/startup.h"

#include "commands/session.h"
#include "datastore/datastore_file.h"
#include "platform/text_file.h"
#include "support/log_file.h"
#include "support/report_error.h"
#include "support/reporter.h"

namespace quorvane {

void StartUp(Session& session, const QString& moduleName) {
    const ErrorContext where{moduleName, "InitialiseSettings", "", "", "Creating DataStore"};
    // The DataStore file is created inside the program folder, so a missing folder stops here
    // before the file is tried.
    if (const auto error = EnsureFolder(session.programFolder())) {
        ReportError(session.reporter(), error->number, error->description, where);
        return;
    }
    Reporter& reporter = session.reporter();
    // Passed to EnsureDataStoreFile to record its progress lines: each goes to the reporter's
    // current log, or to Error.log in the program folder while no log is open.
    const auto note = [&](const QString& line) {
        const QString log = reporter.currentLogFile().isEmpty() ? session.programPath("Error.log")
                                                                : reporter.currentLogFile();
        AppendToLogFile(reporter, log, line + "\r\n");
    };
    if (const auto error = EnsureDataStoreFile(session.programPath(kDataStoreFileName), note)) {
        ReportError(session.reporter(), error->number, error->description, where);
    }
}

}  // namespace quorvane
