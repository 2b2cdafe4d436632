/*
 * Builds projects in a test data store and reads back what "Extract Data" stored there.
 * ExtractionProject adds a connection, inserts a new project, saves it under projectName_ with the
 * given settings, adds the named databases and keeps their IDs. extract() then runs the whole
 * project, and logText reads the reporter's current log file. The free helpers turn a SELECT into
 * rows of text fields, a RowSet of joined rows or one count; they also run one database's
 * extraction straight through DataExtractClass, check that the parse tables are empty, and pull
 * out the statements the log records as sent. Failed steps are reported as gtest expectations, not
 * exceptions, so the test goes on after them.
 */
#include "integration/extraction_project.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QRegularExpression>

#include "commands/connections.h"
#include "commands/databases.h"
#include "commands/extract_project.h"
#include "commands/projects.h"
#include "datastore/datastore_class.h"
#include "extract/data_extract_class.h"

namespace quorvane::testing {

namespace {
// The tables whose rows belong to a parse.
const QStringList kParseTables = {"t_Tables",
                                  "t_TableColumns",
                                  "t_Triggers",
                                  "t_TableRelationships",
                                  "t_Views",
                                  "t_ViewColumns",
                                  "t_Schemas",
                                  "t_StoredProcedures",
                                  "t_StoredProcedureColumns",
                                  "t_Events"};
}  // namespace

ProjectSettings EverythingDocumented() { return DefaultProjectSettings(); }

ExtractionProject::ExtractionProject(const TestServer& login, const QStringList& databases,
                                     const ProjectSettings& settings) {
    Session& ctx = session();
    ConnectionRecord connection;
    connection.DatabaseServer = login.server;
    connection.DatabaseUserName = login.user;
    connection.DatabasePassword = login.password;
    const qint32 connectionID = AddConnection(ctx, connection);
    EXPECT_NE(connectionID, 0);

    QString generatedName;
    // generatedName is filled in but not used: the project is saved under projectName_ right
    // after, and later lookups use that name.
    const qint32 inserted = InsertNewProject(ctx, QDateTime::currentDateTime(), generatedName);
    EXPECT_NE(inserted, 0);
    ProjectSettings named = settings;
    named.ProjectName = projectName_;
    EXPECT_TRUE(SaveProject(ctx, inserted, named));
    // The project is loaded back to get its ID and the settings as stored. extract() passes these
    // stored settings, not the caller's.
    const auto project = LoadProjectByName(ctx, projectName_);
    EXPECT_TRUE(project.has_value());
    // If the project cannot be loaded back, the constructor stops here and never sets projectID_,
    // settings_ or databases_.
    if (!project) return;
    projectID_ = project->ProjectID;
    settings_ = project->settings;

    for (const QString& name : databases) {
        EXPECT_TRUE(AddDatabase(ctx, projectID_, name, connectionID)) << name.toStdString();
    }
    // IDs are read back from the store's list, because AddDatabase's result is only tested for
    // success.
    for (const DatabaseEntry& entry : ListProjectDatabases(ctx, projectID_)) {
        databases_.append({entry.DatabaseName, entry.DatabaseID});
    }
}

qint32 ExtractionProject::databaseID(const QString& name) const {
    for (const auto& [databaseName, id] : databases_) {
        if (databaseName == name) return id;
    }
    // For an unknown name, a gtest failure is recorded and -1 is returned, so the test goes on.
    ADD_FAILURE() << "no project database " << name.toStdString();
    return -1;
}

RunOutcome ExtractionProject::extract() {
    return ExtractProjectData(session(), {projectID_, projectName_, settings_});
}

QString ExtractionProject::logText() { return ReadFileText(test_.reporter().currentLogFile()); }

// Every field of every row is read as text, in the order the statement returns them. A statement
// that cannot be opened records a gtest failure.
QList<QStringList> StoredRows(DataStoreAccess& access, const QString& sql) {
    QList<QStringList> rows;
    RecordSet set = ConnectedDataStore(access).GetRecordSet(sql);
    EXPECT_TRUE(set.isOpen()) << sql.toStdString();
    for (; !set.eof(); set.moveNext()) {
        QStringList fields;
        for (int i = 0; i < set.fieldCount(); ++i) fields.append(set.field(i).toText());
        rows.append(fields);
    }
    return rows;
}

RowSet StoredRowSet(DataStoreAccess& dataStore, const QString& sql) {
    RowSet rows;
    for (const QStringList& row : StoredRows(dataStore, sql)) rows.insert(JoinRow(row));
    return rows;
}

int StoredRowCount(DataStoreAccess& dataStore, const QString& table) {
    const auto rows = StoredRows(dataStore, "SELECT Count(*) AS n FROM " + table);
    // Returns -1 when the query gives back no row, which is not the same as a count of 0. The
    // table name goes into the SQL as given.
    return rows.isEmpty() ? -1 : rows.first().value(0).toInt();
}

ExtractedDatabase ExtractDatabase(TestContext& test, const TestServer& login,
                                  const QString& database, bool justCountObjects,
                                  const QString& customConnectionString) {
    DataExtractClass extract(test.dataStore(), test.project());
    extract.SetDataStoreConnectionString(test.dataStore().connectionString());
    // A custom connection string is only used when it is not empty.
    extract.ExtractData(0, 1, 1, database, login.server, login.user, login.password, false,
                        !customConnectionString.isEmpty(), customConnectionString,
                        justCountObjects);
    // Returns the object count and every error message the extraction collected.
    return {extract.ObjectCount(), extract.Errors().messages()};
}

// Every parse table must count 0. A count that cannot be read gives -1, and that fails too.
void ExpectNothingStored(DataStoreAccess& dataStore) {
    for (const QString& table : kParseTables) {
        EXPECT_EQ(StoredRowCount(dataStore, table), 0) << table.toStdString();
    }
}

QStringList SentStatements(const QString& log) {
    // Captures the rest of each "Executing SQL statement:" line up to the line break. The matches
    // are returned in the order they appear in the log.
    static const QRegularExpression sent(QStringLiteral("Executing SQL statement: ([^\r\n]*)"));
    QStringList statements;
    for (auto match = sent.globalMatch(log); match.hasNext();) {
        statements.append(match.next().captured(1));
    }
    return statements;
}

}  // namespace quorvane::testing
