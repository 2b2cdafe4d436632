#include "datastore/datastore_class.h"

#include "datastore/datastore_access.h"
#include "datastore/datastore_file.h"
#include "datastore/jet_dialect.h"
#include "platform/sqlite_connection.h"
#include "support/display.h"
#include "support/log_file.h"
#include "support/report_error.h"
#include "support/reporter.h"

namespace quorvane {

namespace {

const QString kModule = QStringLiteral("DataStoreClass");
const QString kStatementArg = QStringLiteral("SQLStatement As String");
const QString kExecuting = QStringLiteral("Executing SQL Statement");
const QString kCrLf = QStringLiteral("\r\n");

QString Quoted(const QString& text) { return '"' + text + '"'; }

}  // namespace

DataStoreClass ConnectedDataStore(DataStoreAccess& access) {
    DataStoreClass dataStore(access);
    dataStore.SetConnectionString(access.connectionString());
    return dataStore;
}

Reporter& DataStoreClass::reporter() const { return access_.reporter(); }

std::shared_ptr<SqliteConnection> DataStoreClass::connection() {
    const QString file = DataStoreFileFromConnectionString(DatabaseConnectionString_);
    SqliteError error;
    return file.isEmpty() ? nullptr : access_.connections().get(file, error);
}

DataStoreBatch::DataStoreBatch(DataStoreClass& dataStore) : connection_(dataStore.connection()) {
    if (connection_) connection_->beginBatch();
}

DataStoreBatch::~DataStoreBatch() {
    if (connection_) connection_->endBatch();
}

void DataStoreClass::SetConnectionString(const QString& ConnectionString) {
    DatabaseConnectionString_ = ConnectionString;
    logCommand("SetConnectionString(" + Quoted(ConnectionString) + ") => COMMAND SUCCEEDED");
}

void DataStoreClass::log(const QString& line) { AppendToCurrentLog(reporter(), line + kCrLf); }

void DataStoreClass::logCommand(const QString& line) {
    if (access_.enhancedLogging()) log("\tDATASTORE: " + line);
}

std::shared_ptr<SqliteConnection> DataStoreClass::openConnection(const QString& method,
                                                                 const QString& args,
                                                                 const QString& task,
                                                                 bool reportOpenFailure,
                                                                 SqliteError& error) {
    const QString file = DataStoreFileFromConnectionString(DatabaseConnectionString_);
    std::shared_ptr<SqliteConnection> connection;
    if (file.isEmpty()) {
        error = {-1, "The connection string names no DataStore file"};
    } else {
        connection = access_.connections().get(file, error);
    }
    if (!connection) {
        const QString argNames = method == "ExecuteSQLReturnSingleValue"
                                     ? kStatementArg + ", ColumnName As String"
                                     : kStatementArg;
        ReportError(reporter(), error.number, error.description,
                    {kModule, method, argNames, args, task});
        if (reportOpenFailure) {
            reporter().display().updateStatus("Cannot open the DataStore");
            log("ERROR: Cannot open the DataStore ");
            log("\tERROR: DataStore error: " + error.description);
        }
        return nullptr;
    }
    // Each operation starts as a fresh connection would: no insert seen yet.
    connection->resetLastInsertRowId();
    return connection;
}

bool DataStoreClass::ExecuteSQL(const QString& SQLStatement) {
    SqliteError error;
    auto connection = openConnection("ExecuteSQL", SQLStatement, kExecuting, true, error);
    if (!connection) return false;

    bool succeeded = false;
    auto statement = SqliteStatement::prepare(connection, TranslateJetSql(SQLStatement), error);
    if (statement) {
        succeeded = statement->step() != SqliteStatement::Step::Error;
        if (!succeeded) error = statement->lastError();
    }
    if (!succeeded) {
        ReportError(reporter(), error.number, error.description,
                    {kModule, "ExecuteSQL", kStatementArg, SQLStatement, kExecuting});
        reporter().display().updateStatus("Problem with SQL statement (see log) ");
        log("\tERROR: Problem executing the SQL statement: " + SQLStatement);
        log("\tERROR: SQL Server error: " + error.description);
    }
    logCommand("ExecuteSQL(" + Quoted(SQLStatement) + ") => COMMAND " +
               (succeeded ? "SUCCEEDED" : "FAILED"));
    return succeeded;
}

qint32 DataStoreClass::ExecuteSQLReturnIdentity(const QString& SQLStatement) {
    const QString method = QStringLiteral("ExecuteSQLReturnIdentity");
    const QString failedLine = method + "(" + Quoted(SQLStatement) + ") => COMMAND FAILED";
    SqliteError error;
    auto connection = openConnection(method, SQLStatement, kExecuting, false, error);
    if (!connection) {
        logCommand(failedLine);
        return 0;
    }

    auto insert = SqliteStatement::prepare(connection, TranslateJetSql(SQLStatement), error);
    if (!insert || insert->step() == SqliteStatement::Step::Error) {
        if (insert) error = insert->lastError();
        ReportError(reporter(), error.number, error.description,
                    {kModule, method, kStatementArg, SQLStatement, kExecuting});
    }
    insert.reset();

    QVariant identity;
    auto query = SqliteStatement::prepare(connection, TranslateJetSql("select @@identity"), error);
    if (query && query->step() == SqliteStatement::Step::Row) identity = query->value(0);

    if (identity.isNull()) {
        logCommand(failedLine);
        return 0;
    }
    const auto result = static_cast<qint32>(identity.toLongLong());
    logCommand(method + "(" + Quoted(SQLStatement) + ") => COMMAND SUCCEEDED (RETURNED " +
               QString::number(result) + ")");
    return result;
}

QString DataStoreClass::ExecuteSQLReturnSingleValue(const QString& SQLStatement,
                                                    const QString& ColumnName) {
    const QString method = QStringLiteral("ExecuteSQLReturnSingleValue");
    const QString args = SQLStatement + ", " + ColumnName;
    const ErrorContext where{kModule, method, kStatementArg + ", ColumnName As String", args,
                             kExecuting};
    SqliteError error;
    auto connection = openConnection(method, args, kExecuting, false, error);
    if (!connection) return {};

    auto statement = SqliteStatement::prepare(connection, TranslateJetSql(SQLStatement), error);
    if (!statement) {
        ReportError(reporter(), error.number, error.description, where);
        return {};
    }
    RecordSet rows(std::move(statement));
    const int column = rows.fieldIndex(ColumnName);
    const QString linePrefix =
        method + "(" + Quoted(SQLStatement) + ", " + Quoted(ColumnName) + ") => COMMAND ";
    QString result;
    for (; !rows.eof(); rows.moveNext()) {
        if (column < 0) {
            ReportError(reporter(), -1,
                        "Item cannot be found in the collection corresponding to the requested "
                        "name or ordinal: " +
                            ColumnName,
                        where);
            continue;
        }
        const FieldValue value = rows.field(column);
        if (value.isNull()) {
            result.clear();
            logCommand(linePrefix + "FAILED");
        } else {
            result = value.toText();
            logCommand(linePrefix + "SUCCEEDED (RETURNED " + Quoted(result) + ")");
        }
    }
    if (rows.failed()) ReportError(reporter(), -1, rows.errorDescription(), where);
    return result;
}

RecordSet DataStoreClass::GetRecordSet(const QString& SQLStatement) {
    const QString method = QStringLiteral("GetRecordSet");
    const QString task = QStringLiteral("Retrieving RecordSet");
    const QString failedLine = method + "(" + Quoted(SQLStatement) + ") => COMMAND FAILED";
    SqliteError error;
    auto connection = openConnection(method, SQLStatement, task, true, error);
    if (!connection) {
        logCommand(failedLine);
        return {};
    }

    auto statement = SqliteStatement::prepare(connection, TranslateJetSql(SQLStatement), error);
    RecordSet rows = statement ? RecordSet(std::move(statement)) : RecordSet();
    if (rows.failed()) error = {-1, rows.errorDescription()};
    if (!rows.isOpen() || rows.failed()) {
        ReportError(reporter(), error.number, error.description,
                    {kModule, method, kStatementArg, SQLStatement, task});
        logCommand(failedLine);
        return {};
    }
    logCommand(method + "(" + Quoted(SQLStatement) + ") => COMMAND SUCCEEDED");
    return rows;
}

}  // namespace quorvane
