#include "common/parse_seed.h"

#include <gtest/gtest.h>

#include "datastore/datastore_access.h"
#include "datastore/datastore_class.h"
#include "support/text_functions.h"

namespace quorvane::testing {

namespace {

QString Text(const QString& value) { return "'" + EscapeSQLText(value) + "'"; }

QString Number(qint32 value) { return QString::number(value); }

}  // namespace

ParseSeed::ParseSeed(DataStoreAccess& dataStore, const QString& projectName)
    : dataStore_(dataStore) {
    projectID_ = insert("INSERT INTO t_Projects (ProjectName) VALUES (" + Text(projectName) + ")");
    parseID_ =
        insert("INSERT INTO t_Parses (fk_ProjectID, ParseDate, ExtractionErrorCount) VALUES (" +
               Number(projectID_) + ", '2024-03-05 14:07:09', 0)");
}

qint32 ParseSeed::insert(const QString& statement) {
    const qint32 id = ConnectedDataStore(dataStore_).ExecuteSQLReturnIdentity(statement);
    EXPECT_GT(id, 0) << statement.toStdString();
    return id;
}

qint32 ParseSeed::connection(const QString& server) {
    return insert("INSERT INTO t_Connections (DatabaseServer) VALUES (" + Text(server) + ")");
}

qint32 ParseSeed::database(const QString& name, qint32 connectionID, const QString& description) {
    return insert(
        "INSERT INTO t_Databases (DatabaseName, fk_ProjectID, fk_ConnectionID, "
        "DatabaseDescription) VALUES (" +
        Text(name) + ", " + Number(projectID_) + ", " + Number(connectionID) + ", " +
        Text(description) + ")");
}

qint32 ParseSeed::table(qint32 databaseID, const QString& name) {
    return insert("INSERT INTO t_Tables (fk_ParseID, fk_DatabaseID, TableName) VALUES (" +
                  Number(parseID_) + ", " + Number(databaseID) + ", " + Text(name) + ")");
}

qint32 ParseSeed::view(qint32 databaseID, const QString& name) {
    return insert("INSERT INTO t_Views (fk_ParseID, fk_DatabaseID, ViewName) VALUES (" +
                  Number(parseID_) + ", " + Number(databaseID) + ", " + Text(name) + ")");
}

qint32 ParseSeed::routine(qint32 databaseID, const QString& name, bool isFunction) {
    return insert(
        "INSERT INTO t_StoredProcedures (fk_ParseID, fk_DatabaseID, StoredProcedureName, "
        "StoredProcedureIsFunction) VALUES (" +
        Number(parseID_) + ", " + Number(databaseID) + ", " + Text(name) + ", " +
        (isFunction ? "1" : "0") + ")");
}

qint32 ParseSeed::trigger(qint32 tableID, const QString& name) {
    return insert("INSERT INTO t_Triggers (fk_TableID, TriggerName) VALUES (" + Number(tableID) +
                  ", " + Text(name) + ")");
}

qint32 ParseSeed::newerParse(qint32 extractionErrors, const QString& date) {
    return insert("INSERT INTO t_Parses (fk_ProjectID, ParseDate, ExtractionErrorCount) VALUES (" +
                  Number(projectID_) + ", '" + date + "', " +
                  (extractionErrors < 0 ? QStringLiteral("Null") : Number(extractionErrors)) + ")");
}

ProjectSettings AllKindsProject(const QString& name) {
    ProjectSettings settings;
    settings.ProjectName = name;
    settings.HTMLOutput = true;
    settings.DocumentTables = true;
    settings.DocumentViews = true;
    settings.DocumentStoredProcedures = true;
    settings.DocumentFunctions = true;
    settings.DocumentTriggers = true;
    return settings;
}

}  // namespace quorvane::testing
