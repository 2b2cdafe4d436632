#pragma once

#include <QString>

#include <memory>

#include "datastore/record_set.h"

namespace quorvane {

class DataStoreAccess;
class Reporter;
class SecretMask;
class SqliteConnection;
struct ErrorContext;
struct SqliteError;

// The one gateway to the DataStore. Every operation reports its own failures (errors box, status
// text, current log file) and hands its caller only the returned value. Instances are cheap:
// create one per procedure.
class DataStoreClass {
  public:
    explicit DataStoreClass(DataStoreAccess& access) : access_(access) {}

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

    // Whether a statement that writes (ExecuteSQL, ExecuteSQLReturnIdentity, a batch's BEGIN
    // or COMMIT) has failed through this instance; each failure was reported as it happened.
    bool WriteFailed() const { return writeFailed_; }

  private:
    friend class DataStoreBatch;
    friend class DataStoreTransaction;
    // The session's DataStore file once a connection string is set, empty before.
    QString file() const;
    // The open connection to this instance's file, or null when it cannot be opened (quietly:
    // the statements themselves report that).
    std::shared_ptr<SqliteConnection> connection();

    std::shared_ptr<SqliteConnection> openConnection(const SecretMask& secrets,
                                                     const QString& method, const QString& args,
                                                     const QString& task, bool reportOpenFailure,
                                                     SqliteError& error);

    // Every log line, status text and error report of this class leaves through these four,
    // which mask the operation's secrets; log lines also keep each value on its line.
    void log(const SecretMask& secrets, const QString& line);
    void logCommand(const SecretMask& secrets, const QString& line);
    void showStatus(const SecretMask& secrets, const QString& text);
    void report(const SecretMask& secrets, const SqliteError& error, const ErrorContext& where);

    // Runs a statement that returns no rows on connection: true when it ran, else error is set.
    bool runWithoutRows(const std::shared_ptr<SqliteConnection>& connection,
                        const QString& SQLStatement, SqliteError& error);

    // The error report, status text and log lines of a statement that failed to run.
    void reportFailedStatement(const SecretMask& secrets, const QString& statement,
                               const SqliteError& error);

    Reporter& reporter() const;

    DataStoreAccess& access_;
    QString DatabaseConnectionString_;
    bool writeFailed_ = false;
};

// Groups the statements made while it lives into one commit of the DataStore file: a table with
// its columns and triggers costs one write of the file instead of one per row. Rows written
// before a failed statement stay, as without it; a crash loses at most the object being written.
// Scopes may nest; the outermost commits. A BEGIN or COMMIT that fails is reported as ExecuteSQL
// reports a failed statement; after a failed COMMIT the batch's rows are rolled back.
// dataStore must outlive the batch.
class DataStoreBatch {
  public:
    explicit DataStoreBatch(DataStoreClass& dataStore);
    // Commits unless commit() already has.
    ~DataStoreBatch();
    DataStoreBatch(const DataStoreBatch&) = delete;
    DataStoreBatch& operator=(const DataStoreBatch&) = delete;

    // Ends the batch: false when its commit failed and its rows are gone. An inner batch, or
    // one whose BEGIN failed, has nothing of its own to commit and answers true.
    bool commit();

  private:
    DataStoreClass& dataStore_;
    std::shared_ptr<SqliteConnection> connection_;
    bool ended_ = false;
};

// Makes the statements run while it lives one change of the DataStore: commit() keeps them all,
// and unless it is called and succeeds (the transaction ends without it, or a statement failed,
// or the commit itself failed) none of them stays. Use it where a partial change would corrupt
// what is stored, such as a parse left with tables but without their columns. Works inside a
// DataStoreBatch too. A BEGIN or COMMIT that fails is reported as ExecuteSQL reports a failed
// statement. dataStore must outlive the transaction.
class DataStoreTransaction {
  public:
    explicit DataStoreTransaction(DataStoreClass& dataStore);
    // Undoes every statement since the start unless commit() has succeeded.
    ~DataStoreTransaction();
    DataStoreTransaction(const DataStoreTransaction&) = delete;
    DataStoreTransaction& operator=(const DataStoreTransaction&) = delete;

    // False when the DataStore could not be opened or the transaction could not begin (both
    // reported): statements run now would not be undone, so run none.
    bool begun() const { return open_; }
    // Keeps the statements: false, with nothing kept, when the transaction could not begin,
    // a write through dataStore failed since it began, or the commit failed.
    bool commit();

  private:
    DataStoreClass& dataStore_;
    std::shared_ptr<SqliteConnection> connection_;
    // Whether dataStore had seen a failed write before the transaction began.
    bool writeFailedBefore_ = false;
    bool open_ = false;
};

// A Boolean as the statements for column, trigger and connection flags write it: 1 or 0.
inline QString SqlFlag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// A DataStoreClass already given the session's DataStore connection string.
DataStoreClass ConnectedDataStore(DataStoreAccess& access);

}  // namespace quorvane
