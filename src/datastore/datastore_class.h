#pragma once

#include <QString>

#include <memory>

#include "datastore/record_set.h"

namespace quorvane {

class AppContext;
class SqliteConnection;
struct SqliteError;

// The one gateway to the DataStore. Every operation reports its own failures (errors box, status
// text, current log file) and hands its caller only the returned value. Instances are cheap:
// create one per procedure.
class DataStoreClass {
  public:
    explicit DataStoreClass(AppContext& context) : context_(context) {}

    void SetConnectionString(const QString& ConnectionString);
    // Runs a statement that returns no rows; true when it ran without errors.
    bool ExecuteSQL(const QString& SQLStatement);
    // Runs an insert and returns the identity it assigned, 0 when none.
    qint32 ExecuteSQLReturnIdentity(const QString& SQLStatement);
    // The column's value in the last row returned, as text; empty for no rows or Null.
    QString ExecuteSQLReturnSingleValue(const QString& SQLStatement, const QString& ColumnName);
    // The statement's rows; a closed result set when the DataStore or the statement failed.
    RecordSet GetRecordSet(const QString& SQLStatement);

    const QString& DatabaseConnectionString() const { return DatabaseConnectionString_; }

  private:
    std::shared_ptr<SqliteConnection> openConnection(const QString& method, const QString& args,
                                                     const QString& task, bool reportOpenFailure,
                                                     SqliteError& error);
    void logCommand(const QString& line);
    void log(const QString& line);

    AppContext& context_;
    QString DatabaseConnectionString_;
};

// A DataStoreClass already given the context's DataStoreConnectionString.
DataStoreClass ConnectedDataStore(AppContext& context);

}  // namespace quorvane
