/*
 * Runs Jet-style SQL against the SQLite DataStore file. Each operation gets the session's shared
 * connection through openConnection, translates the statement, and runs it. Every log line, status
 * text and error report passes through helpers that apply a SecretMask built from that statement.
 * Any failed write sets writeFailed_. DataStoreTransaction resets that flag, reads it to choose
 * commit or rollback, and then merges the earlier value back. DataStoreBatch brackets statements
 * on the same connection. Until a connection string is set, file() is empty and every operation
 * fails with a reported error.
 */
#include "datastore/datastore_class.h"

#include "datastore/datastore_access.h"
#include "datastore/datastore_file.h"
#include "datastore/jet_dialect.h"
#include "datastore/secret_mask.h"
#include "platform/sqlite_connection.h"
#include "support/display.h"
#include "support/log_file.h"
#include "support/report_error.h"
#include "support/reporter.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

const QString kModule = QStringLiteral("DataStoreClass");
const QString kStatementArg = QStringLiteral("SQLStatement As String");
const QString kExecuting = QStringLiteral("Executing SQL Statement");
const QString kCrLf = QStringLiteral("\r\n");

QString Quoted(const QString& text) { return '"' + text + '"'; }

// The leading TABs are the line's indent; the rest holds statements and server texts.
QString WithVisibleControlCharacters(const QString& line) {
    // Counts leading TABs only. For "\t\tDATASTORE: x" the two TABs stay as they are and only the
    // text after them has its control characters made visible.
    qsizetype indent = 0;
    while (indent < line.size() && line[indent] == '\t') ++indent;
    return line.left(indent) + VisibleControlCharacters(line.mid(indent));
}

// Runs a statement parsed afresh, one step; error is set when it fails.
bool PrepareAndStep(const std::shared_ptr<SqliteConnection>& connection, const QString& sql,
                    SqliteError& error) {
    // When prepare fails it has already filled error.
    const auto statement = SqliteStatement::prepare(connection, sql, error);
    if (!statement) return false;
    // Every step outcome except Error counts as success, including one that yields a row.
    if (statement->step() != SqliteStatement::Step::Error) return true;
    error = statement->lastError();
    return false;
}

}  // namespace

DataStoreClass ConnectedDataStore(DataStoreAccess& access) {
    DataStoreClass dataStore(access);
    dataStore.SetConnectionString(access.connectionString());
    return dataStore;
}

Reporter& DataStoreClass::reporter() const { return access_.reporter(); }

QString DataStoreClass::file() const {
    // An empty connection string gives an empty path, which openConnection turns into the "No
    // DataStore connection string was set" error.
    return DatabaseConnectionString_.isEmpty() ? QString() : access_.file();
}

std::shared_ptr<SqliteConnection> DataStoreClass::connection() {
    const QString path = file();
    SqliteError error;
    // error is local and dropped, so a failure only shows as a null result.
    return path.isEmpty() ? nullptr : access_.connections().get(path, error);
}

DataStoreBatch::DataStoreBatch(DataStoreClass& dataStore)
    : dataStore_(dataStore), connection_(dataStore.connection()) {
    // Without a connection nothing is begun, and commit() returns true.
    if (!connection_) return;
    if (const auto failed = connection_->beginBatch()) {
        dataStore_.reportFailedStatement(SecretMask(), "BEGIN", *failed);
    }
}

// The result is ignored here; a failed COMMIT has already been reported through
// reportFailedStatement.
DataStoreBatch::~DataStoreBatch() { commit(); }

bool DataStoreBatch::commit() {
    // ended_ makes commit run once, so the destructor after an explicit commit does nothing.
    if (ended_ || !connection_) return true;
    ended_ = true;
    if (const auto failed = connection_->endBatch()) {
        dataStore_.reportFailedStatement(SecretMask(), "COMMIT", *failed);
        return false;
    }
    return true;
}

DataStoreTransaction::DataStoreTransaction(DataStoreClass& dataStore)
    : dataStore_(dataStore), writeFailedBefore_(dataStore.writeFailed_) {
    // Counts the failures of this transaction alone; the instance's own record is restored at
    // the end.
    dataStore_.writeFailed_ = false;
    SqliteError error;
    // Opening with reportOpenFailure set, so a failure also shows the status text and writes the
    // log lines.
    connection_ =
        dataStore_.openConnection(SecretMask(), "ExecuteSQL", "BEGIN", kExecuting, true, error);
    if (!connection_) {
        // An open failure counts as this transaction's failed write, so it is kept when the
        // destructor merges the flags.
        dataStore_.writeFailed_ = true;
        return;
    }
    // A failed BEGIN is reported, which also sets writeFailed_; open_ stays false, so begun() and
    // commit() return false.
    if (const auto failed = connection_->beginAtomic()) {
        dataStore_.reportFailedStatement(SecretMask(), "BEGIN", *failed);
        return;
    }
    open_ = true;
}

DataStoreTransaction::~DataStoreTransaction() {
    // Only reached when commit() was never called, because commit() clears open_ first.
    if (open_) connection_->rollbackAtomic();
    // Combines the two records. For example, a failure before the transaction and none inside it
    // still leaves the flag true, and a failure inside one is never cleared.
    dataStore_.writeFailed_ = dataStore_.writeFailed_ || writeFailedBefore_;
}

bool DataStoreTransaction::commit() {
    if (!open_) return false;
    // Cleared before anything else, so the destructor never rolls back a second time whatever
    // happens below.
    open_ = false;
    // writeFailed_ was reset when the transaction began, so this covers only failures since then,
    // and all its statements are undone.
    if (dataStore_.writeFailed_) {
        connection_->rollbackAtomic();
        return false;
    }
    if (const auto failed = connection_->commitAtomic()) {
        dataStore_.reportFailedStatement(SecretMask(), "COMMIT", *failed);
        return false;
    }
    return true;
}

void DataStoreClass::SetConnectionString(const QString& ConnectionString) {
    DatabaseConnectionString_ = ConnectionString;
    SecretMask secrets;
    // Masks the parts of the connection string the mask picks out, including in the line logged
    // just below.
    secrets.addConnectionString(ConnectionString);
    logCommand(secrets,
               "SetConnectionString(" + Quoted(ConnectionString) + ") => COMMAND SUCCEEDED");
}

void DataStoreClass::log(const SecretMask& secrets, const QString& line) {
    // The mask is applied first, then control characters after the indent are made visible, and
    // CRLF ends the line.
    AppendToCurrentLog(reporter(), WithVisibleControlCharacters(secrets.apply(line)) + kCrLf);
}

void DataStoreClass::logCommand(const SecretMask& secrets, const QString& line) {
    // Only command lines depend on the switch; error lines written with log() always reach the
    // log.
    if (access_.enhancedLogging()) log(secrets, "\tDATASTORE: " + line);
}

void DataStoreClass::showStatus(const SecretMask& secrets, const QString& text) {
    reporter().display().updateStatus(secrets.apply(text));
}

void DataStoreClass::report(const SecretMask& secrets, const SqliteError& error,
                            const ErrorContext& where) {
    // Only the error description and the argument values are masked; the module, method, argument
    // names and task pass as given.
    ReportError(reporter(), error.number, secrets.apply(error.description),
                {where.ModuleName, where.MethodName, where.ArgumentNames,
                 secrets.apply(where.ArgumentValues), where.Task});
}

void DataStoreClass::reportFailedStatement(const SecretMask& secrets, const QString& statement,
                                           const SqliteError& error) {
    // Set for every caller, including the BEGIN and COMMIT failures of batches and transactions.
    writeFailed_ = true;
    report(secrets, error, {kModule, "ExecuteSQL", kStatementArg, statement, kExecuting});
    showStatus(secrets, "Problem with SQL statement (see log) ");
    log(secrets, "\tERROR: Problem executing the SQL statement: " + statement);
    log(secrets, "\tERROR: SQL Server error: " + error.description);
    logCommand(secrets, "ExecuteSQL(" + Quoted(statement) + ") => COMMAND FAILED");
}

std::shared_ptr<SqliteConnection> DataStoreClass::openConnection(
    const SecretMask& secrets, const QString& method, const QString& args, const QString& task,
    bool reportOpenFailure, SqliteError& error) {
    const QString path = file();
    std::shared_ptr<SqliteConnection> connection;
    if (path.isEmpty()) {
        error = {-1, "No DataStore connection string was set"};
    } else {
        connection = access_.connections().get(path, error);
    }
    if (!connection) {
        // ExecuteSQLReturnSingleValue passes the statement and column as args, so its report names
        // both parameters.
        const QString argNames = method == "ExecuteSQLReturnSingleValue"
                                     ? kStatementArg + ", ColumnName As String"
                                     : kStatementArg;
        report(secrets, error, {kModule, method, argNames, args, task});
        // ExecuteSQL, GetRecordSet and transactions pass true; the two value-returning methods
        // only report the error.
        if (reportOpenFailure) {
            showStatus(secrets, "Cannot open the DataStore");
            log(secrets, "ERROR: Cannot open the DataStore ");
            log(secrets, "\tERROR: DataStore error: " + error.description);
        }
        return nullptr;
    }
    // Each operation starts as a fresh connection would: no insert seen yet.
    connection->resetLastInsertRowId();
    return connection;
}

bool DataStoreClass::runWithoutRows(const std::shared_ptr<SqliteConnection>& connection,
                                    const QString& SQLStatement, SqliteError& error) {
    // With reuse off, the whole translated statement is prepared and run each time.
    if (!access_.reusesPreparedStatements()) {
        return PrepareAndStep(connection, TranslateJetSql(SQLStatement), error);
    }
    // Lifting splits the literal values from the statement, so statements that differ only in
    // values share one cached prepared shape.
    const TranslatedJetSql sql = TranslateJetSqlLiftingValues(SQLStatement);
    if (sql.lifted()) {
        switch (connection->statementCache().run(sql.shape, sql.values, error)) {
            case SqliteStatementCache::Outcome::Done:
                return true;
            case SqliteStatementCache::Outcome::StepFailed:
                return false;
            case SqliteStatementCache::Outcome::PrepareFailed:
                // The statement as written reports its own fault: near "'abc'", not near "?".
                break;
        }
    }
    // Reached when nothing was lifted or the cached shape failed to prepare: the translated
    // statement is prepared afresh.
    return PrepareAndStep(connection, sql.text, error);
}

bool DataStoreClass::ExecuteSQL(const QString& SQLStatement) {
    const SecretMask secrets(SQLStatement);
    SqliteError error;
    auto connection = openConnection(secrets, "ExecuteSQL", SQLStatement, kExecuting, true, error);
    if (!connection) {
        // openConnection has already reported the failure; this only records it as a failed write.
        writeFailed_ = true;
        return false;
    }

    if (!runWithoutRows(connection, SQLStatement, error)) {
        reportFailedStatement(secrets, SQLStatement, error);
        return false;
    }
    logCommand(secrets, "ExecuteSQL(" + Quoted(SQLStatement) + ") => COMMAND SUCCEEDED");
    return true;
}

qint32 DataStoreClass::ExecuteSQLReturnIdentity(const QString& SQLStatement) {
    const QString method = QStringLiteral("ExecuteSQLReturnIdentity");
    const QString failedLine = method + "(" + Quoted(SQLStatement) + ") => COMMAND FAILED";
    const SecretMask secrets(SQLStatement);
    SqliteError error;
    auto connection = openConnection(secrets, method, SQLStatement, kExecuting, false, error);
    if (!connection) {
        writeFailed_ = true;
        logCommand(secrets, failedLine);
        return 0;
    }

    // Only the error box is used here, with no status text or failure log lines. Control still
    // falls through to read the row id, which openConnection reset to 0.
    if (!runWithoutRows(connection, SQLStatement, error)) {
        writeFailed_ = true;
        report(secrets, error, {kModule, method, kStatementArg, SQLStatement, kExecuting});
    }

    // What "select @@identity" gives, read from the connection rather than prepared and run as a
    // statement after every insert: 0, for none, is reported as a failure.
    const qint64 identity = connection->lastInsertRowId();
    // A value of 0 means nothing was inserted by this operation, whether or not the statement
    // itself failed.
    if (identity == 0) {
        logCommand(secrets, failedLine);
        return 0;
    }
    // Narrowed to qint32; a row id above 2147483647 does not keep its value.
    const auto result = static_cast<qint32>(identity);
    logCommand(secrets, method + "(" + Quoted(SQLStatement) + ") => COMMAND SUCCEEDED (RETURNED " +
                            QString::number(result) + ")");
    return result;
}

QString DataStoreClass::ExecuteSQLReturnSingleValue(const QString& SQLStatement,
                                                    const QString& ColumnName) {
    const QString method = QStringLiteral("ExecuteSQLReturnSingleValue");
    const QString args = SQLStatement + ", " + ColumnName;
    const ErrorContext where{kModule, method, kStatementArg + ", ColumnName As String", args,
                             kExecuting};
    // Not const, because each value read is added to it before it is logged.
    SecretMask secrets(SQLStatement);
    SqliteError error;
    auto connection = openConnection(secrets, method, args, kExecuting, false, error);
    if (!connection) return {};

    auto statement = SqliteStatement::prepare(connection, TranslateJetSql(SQLStatement), error);
    if (!statement) {
        report(secrets, error, where);
        return {};
    }
    RecordSet rows(std::move(statement));
    // Looked up once; a negative index means the result has no column of that name.
    const int column = rows.fieldIndex(ColumnName);
    const QString linePrefix =
        method + "(" + Quoted(SQLStatement) + ", " + Quoted(ColumnName) + ") => COMMAND ";
    QString result;
    // Each row overwrites result, so the last row decides. Rows "3" then Null give empty text; no
    // rows at all gives empty text with no log line.
    for (; !rows.eof(); rows.moveNext()) {
        // A missing column is reported once per row returned, and result stays empty.
        if (column < 0) {
            report(secrets,
                   {-1,
                    "Item cannot be found in the collection corresponding to the requested "
                    "name or ordinal: " +
                        ColumnName},
                   where);
            continue;
        }
        const FieldValue value = rows.field(column);
        if (value.isNull()) {
            result.clear();
            logCommand(secrets, linePrefix + "FAILED");
        } else {
            result = value.toText();
            // The read value joins the mask before the line quoting it is logged.
            secrets.addReadValue(ColumnName, result);
            logCommand(secrets, linePrefix + "SUCCEEDED (RETURNED " + Quoted(result) + ")");
        }
    }
    // A failure while stepping is reported after the loop; result keeps the last value read before
    // it.
    if (rows.failed()) report(secrets, {-1, rows.errorDescription()}, where);
    return result;
}

RecordSet DataStoreClass::GetRecordSet(const QString& SQLStatement) {
    const QString method = QStringLiteral("GetRecordSet");
    const QString task = QStringLiteral("Retrieving RecordSet");
    const QString failedLine = method + "(" + Quoted(SQLStatement) + ") => COMMAND FAILED";
    const SecretMask secrets(SQLStatement);
    SqliteError error;
    auto connection = openConnection(secrets, method, SQLStatement, task, true, error);
    if (!connection) {
        logCommand(secrets, failedLine);
        return {};
    }

    auto statement = SqliteStatement::prepare(connection, TranslateJetSql(SQLStatement), error);
    RecordSet rows = statement ? RecordSet(std::move(statement)) : RecordSet();
    // A statement that prepared but failed on its first row is treated as failed, with the result
    // set's own description.
    if (rows.failed()) error = {-1, rows.errorDescription()};
    // Any failure returns a closed result set, so callers test isOpen instead of an error code.
    if (!rows.isOpen() || rows.failed()) {
        report(secrets, error, {kModule, method, kStatementArg, SQLStatement, task});
        logCommand(secrets, failedLine);
        return {};
    }
    logCommand(secrets, method + "(" + Quoted(SQLStatement) + ") => COMMAND SUCCEEDED");
    return rows;
}

}  // namespace quorvane
