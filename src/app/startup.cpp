#include "app/startup.h"

#include "app/context.h"
#include "datastore/datastore_file.h"
#include "support/report_error.h"

namespace quorvane {

void StartUp(AppContext& context) {
    InitialiseSettings(context);
    const QString path = ProgramPath(context, kDataStoreFileName);
    if (const auto error = EnsureDataStoreFile(path)) {
        ReportError(context, error->number, error->description,
                    {"ModuleQuorvane", "StartUp", "", "", "Creating the DataStore"});
    }
}

}  // namespace quorvane
