/*
 * Prepares a context for use: it fills the settings, then creates the program folder and the
 * DataStore file inside it. Both failures are reported with the same ErrorContext. A failure to
 * create the folder returns at once, since the DataStore file would have to be made inside that
 * folder.
 */
#include "app/startup.h"

#include "app/context.h"
#include "datastore/datastore_file.h"
#include "platform/text_file.h"
#include "support/report_error.h"

namespace quorvane {

void StartUp(AppContext& context, const QString& moduleName) {
    InitialiseSettings(context);
    const ErrorContext where{moduleName, "InitialiseSettings", "", "", "Creating DataStore"};
    if (const auto error = EnsureFolder(context.ProgramFolder)) {
        ReportError(context, error->number, error->description, where);
        return;
    }
    if (const auto error = EnsureDataStoreFile(ProgramPath(context, kDataStoreFileName))) {
        ReportError(context, error->number, error->description, where);
    }
}

}  // namespace quorvane
