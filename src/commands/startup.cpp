#include "commands/startup.h"

#include "commands/session.h"
#include "datastore/datastore_file.h"
#include "platform/text_file.h"
#include "support/report_error.h"

namespace quorvane {

void StartUp(Session& session, const QString& moduleName) {
    const ErrorContext where{moduleName, "InitialiseSettings", "", "", "Creating DataStore"};
    if (const auto error = EnsureFolder(session.programFolder())) {
        ReportError(session.reporter(), error->number, error->description, where);
        return;
    }
    if (const auto error = EnsureDataStoreFile(session.programPath(kDataStoreFileName))) {
        ReportError(session.reporter(), error->number, error->description, where);
    }
}

}  // namespace quorvane
