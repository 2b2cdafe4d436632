// The number of objects a build gives a page of their own, which sizes the progress bar.

#include "datastore/datastore_class.h"
#include "datastore/record_reading.h"
#include "docbuilder/doc_builder_class.h"
#include "support/product.h"
#include "support/report_error.h"

namespace quorvane {

qint32 DocBuilderClass::CountDatabaseSpecificObjects() {
    const ErrorContext where{"DocBuilderClass", "CountDatabaseSpecificObjects", "", "",
                             "Calculating number of objects to document"};
    const ProjectSettings& project = project_;
    DataStoreClass& store = DataStore();
    const QString parse = QString::number(DocParseID_);

    // Rows are counted by reading them; a query that cannot run adds nothing.
    const auto countRows = [&](const QString& query) {
        qint32 rowCount = 0;
        RecordSet rows = store.GetRecordSet(query);
        for (; !rows.eof(); rows.moveNext()) ++rowCount;
        ReportReadFailure(reporter(), rows, where);
        return rowCount;
    };
    const auto ofDatabase = [&parse](const QString& table, const QString& database) {
        return "SELECT " + table + ".* FROM " + table + " WHERE fk_ParseID = " + parse +
               " AND fk_DatabaseID = " + database;
    };

    qint32 count = 0;
    RecordSet databases = store.GetRecordSet(
        "SELECT t_Databases.* FROM t_Parses "
        "INNER JOIN t_Databases on t_Parses.fk_ProjectID = t_Databases.fk_ProjectID "
        "WHERE t_Parses.ParseID = " +
        parse);
    for (; !databases.eof(); databases.moveNext()) {
        qint32 databaseID = 0;
        if (!ReadField(reporter(), databases, "DatabaseID", databaseID, where)) continue;
        const QString database = QString::number(databaseID);
        // Procedures and functions alike: both live in t_StoredProcedures.
        if (project.DocumentStoredProcedures)
            count += countRows(ofDatabase("t_StoredProcedures", database));
        if (project.DocumentTables) count += countRows(ofDatabase("t_Tables", database));
        if (project.DocumentViews) count += countRows(ofDatabase("t_Views", database));
        if (project.DocumentTriggers) {
            count += countRows(
                "SELECT t_Triggers.*, t_Tables.* FROM t_Triggers "
                "INNER JOIN t_Tables ON t_Tables.TableID = t_Triggers.fk_TableID "
                "WHERE t_Tables.fk_ParseID = " +
                parse + " AND t_Tables.fk_DatabaseID = " + database);
        }
    }
    ReportReadFailure(reporter(), databases, where);
    return count;
}

qint32 DocBuilderClass::CountServerSpecificObjects() {
    // No object of a server as a whole gets a page.
    return 0;
}

}  // namespace quorvane
