// The number of objects a build gives a page of their own, which sizes the progress bar.

#include "docbuilder/doc_builder_class.h"

namespace quorvane {

qint32 DocBuilderClass::CountDatabaseSpecificObjects() {
    const ProjectSettings& project = project_;
    qint64 count = 0;
    for (const catalogue::Database& database : DocParse_.databases) {
        // Procedures and functions alike: one setting counts both.
        if (project.DocumentStoredProcedures) count += database.routines.size();
        if (project.DocumentTables) count += database.tables.size();
        if (project.DocumentViews) count += database.views.size();
        if (project.DocumentTriggers) {
            for (const catalogue::Table& table : database.tables) count += table.triggers.size();
        }
        if (project.DocumentEvents) count += database.events.size();
    }
    return static_cast<qint32>(count);
}

qint32 DocBuilderClass::CountServerSpecificObjects() {
    // No object of a server as a whole gets a page.
    return 0;
}

}  // namespace quorvane
