#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/sqlite_statement_cache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvane {

struct SqliteError {
    qint32 number = 0;  // SQLite's extended result code
    QString description;
};

// One open SQLite database file. Not copyable: it owns the handle.
class SqliteConnection {
  public:
    enum class OpenMode { ExistingOnly, CreateIfMissing };

    // Opens the file; on failure returns the error instead.
    static std::unique_ptr<SqliteConnection> open(const QString& path, OpenMode mode,
                                                  SqliteError& error);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs one or more statements that return no rows.
    std::optional<SqliteError> execute(const QString& sql);
    SqliteError lastError() const;
    void resetLastInsertRowId();
    // The row ID of the last row inserted on this connection; 0 when none was or after a reset.
    qint64 lastInsertRowId() const;
    // Nested batches: the outermost begin opens a transaction and its end commits it. A
    // failing begin returns its error and leaves every statement committing on its own. A
    // failing commit returns its error after rolling the transaction back, so that the next
    // statements do not join a transaction nobody will commit.
    std::optional<SqliteError> beginBatch();
    std::optional<SqliteError> endBatch();
    // All or nothing, inside a batch or on its own: a savepoint. A batch begun inside commits
    // nothing of its own. rollbackAtomic undoes every statement since beginAtomic; a failing
    // commit returns its error after undoing them too. Each successful begin takes exactly one
    // commit or rollback.
    std::optional<SqliteError> beginAtomic();
    std::optional<SqliteError> commitAtomic();
    void rollbackAtomic();
    sqlite3* handle() const { return db_; }
    // The statements kept prepared for running again; finalized before the connection closes.
    SqliteStatementCache& statementCache() { return statementCache_; }

  private:
    explicit SqliteConnection(sqlite3* db) : db_(db), statementCache_(db) {}
    sqlite3* db_;
    SqliteStatementCache statementCache_;
    int batchDepth_ = 0;
};

// The connection's last error: its extended result code and message.
SqliteError SqliteErrorOf(sqlite3* db);

// Prepares exactly one statement; trailing text other than blanks and semicolons is refused.
// Null, with error set, when it does not prepare. The caller finalizes the statement.
sqlite3_stmt* PrepareSingleStatement(sqlite3* db, const QString& sql, SqliteError& error);

// A prepared statement stepped forward once per row. Keeps its connection alive.
class SqliteStatement {
  public:
    enum class Step { Row, Done, Error };

    static std::unique_ptr<SqliteStatement> prepare(std::shared_ptr<SqliteConnection> connection,
                                                    const QString& sql, SqliteError& error);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    Step step();
    SqliteError lastError() const { return connection_->lastError(); }

    int columnCount() const;
    QString columnName(int index) const;
    // The declared type of the column the result comes from ("BOOLEAN", ...), empty for
    // expressions.
    QString columnDeclaredType(int index) const;
    // The current row's value: null, qint64, double or QString.
    QVariant value(int index) const;

  private:
    SqliteStatement(std::shared_ptr<SqliteConnection> connection, sqlite3_stmt* statement)
        : connection_(std::move(connection)), statement_(statement) {}
    std::shared_ptr<SqliteConnection> connection_;
    sqlite3_stmt* statement_;
};

}  // namespace quorvane
