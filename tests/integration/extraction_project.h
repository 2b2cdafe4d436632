#pragma once

#include <QString>
#include <QStringList>

#include "commands/run_outcome.h"
#include "common/test_context.h"
#include "datastore/project_settings.h"
#include "integration/row_set.h"
#include "integration/test_server.h"

namespace quorvane::testing {

// Every row of a DataStore query, each field as text.
QList<QStringList> StoredRows(DataStoreAccess& dataStore, const QString& sql);
RowSet StoredRowSet(DataStoreAccess& dataStore, const QString& sql);
// The number of rows the DataStore holds in a table, whatever their parse.
int StoredRowCount(DataStoreAccess& dataStore, const QString& table);

// A fresh program folder holding one connection to the test server, one project over the given
// databases (in that order) and the project selected, ready for "Extract Data".
class ExtractionProject {
  public:
    ExtractionProject(const TestServer& login, const QStringList& databases,
                      const ProjectSettings& settings);

    Session& session() { return test_.session(); }
    DataStoreAccess& dataStore() { return test_.dataStore(); }
    RecordingDisplay& display() { return test_.display(); }
    TestContext& test() { return test_; }

    const QString& projectName() const { return projectName_; }
    qint32 projectID() const { return projectID_; }
    qint32 databaseID(const QString& name) const;

    // Runs the whole command.
    RunOutcome extract();
    // The current run's log as text.
    QString logText();

    QList<QStringList> storedRows(const QString& sql) { return StoredRows(dataStore(), sql); }
    RowSet storedRowSet(const QString& sql) { return StoredRowSet(dataStore(), sql); }
    int rowCount(const QString& table) { return StoredRowCount(dataStore(), table); }

  private:
    TestContext test_;
    QString projectName_ = QStringLiteral("Shop");
    qint32 projectID_ = 0;
    ProjectSettings settings_;
    QList<QPair<QString, qint32>> databases_;
};

// The settings of a new project: every kind of object documented.
ProjectSettings EverythingDocumented();

// The statements a log says were sent to the server, in order.
QStringList SentStatements(const QString& log);

// What one ExtractData call counted and met.
struct ExtractedDatabase {
    qint32 objectCount = 0;
    QStringList errors;
};

// One ExtractData call on its own, as the command makes it for one database of one pass, into
// parse 1 and database 1, for the test's project (a custom connection string is used when one
// is given).
ExtractedDatabase ExtractDatabase(TestContext& test, const TestServer& login,
                                  const QString& database, bool justCountObjects,
                                  const QString& customConnectionString = {});

// Fails the test for every table of parse rows that holds a row.
void ExpectNothingStored(DataStoreAccess& dataStore);

}  // namespace quorvane::testing
