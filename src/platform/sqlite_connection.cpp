#include "platform/sqlite_connection.h"

#include <sqlite3.h>

#include <QFile>

namespace quorvane {

namespace {

SqliteError ErrorOf(sqlite3* db, int code) {
    if (db == nullptr) return {code, QString::fromUtf8(sqlite3_errstr(code))};
    return {sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
}

constexpr int kBusyTimeoutMilliseconds = 5000;

}  // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString& path, OpenMode mode,
                                                         SqliteError& error) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        error = ErrorOf(db, rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another instance may be writing the same file (creating or upgrading it); wait for it
    // rather than fail at once.
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

SqliteConnection::~SqliteConnection() {
    // A statement left unfinalized would keep the handle open behind the close.
    statementCache_.clear();
    sqlite3_close_v2(db_);
}

std::optional<SqliteError> SqliteConnection::execute(const QString& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return std::nullopt;
    SqliteError error{sqlite3_extended_errcode(db_),
                      message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc))};
    sqlite3_free(message);
    return error;
}

SqliteError SqliteErrorOf(sqlite3* db) { return ErrorOf(db, sqlite3_errcode(db)); }

SqliteError SqliteConnection::lastError() const { return SqliteErrorOf(db_); }

std::optional<SqliteError> SqliteConnection::beginBatch() {
    if (batchDepth_++ != 0 || !sqlite3_get_autocommit(db_)) return std::nullopt;
    return execute("BEGIN");
}

std::optional<SqliteError> SqliteConnection::endBatch() {
    if (--batchDepth_ != 0 || sqlite3_get_autocommit(db_)) return std::nullopt;
    std::optional<SqliteError> failed = execute("COMMIT");
    // A commit that failed while busy leaves the transaction open; a commit hook's veto has
    // already rolled it back.
    if (failed && !sqlite3_get_autocommit(db_)) execute("ROLLBACK");
    return failed;
}

std::optional<SqliteError> SqliteConnection::beginAtomic() {
    std::optional<SqliteError> failed = execute("SAVEPOINT quorvane_atomic");
    if (!failed) ++batchDepth_;
    return failed;
}

std::optional<SqliteError> SqliteConnection::commitAtomic() {
    // Releasing the outermost savepoint commits, which may fail while busy and leave it open.
    std::optional<SqliteError> failed = execute("RELEASE quorvane_atomic");
    if (failed) {
        rollbackAtomic();
    } else {
        --batchDepth_;
    }
    return failed;
}

void SqliteConnection::rollbackAtomic() {
    --batchDepth_;
    // Fails harmlessly when SQLite has already rolled the whole transaction back (disk full,
    // out of memory): the savepoint is gone with it.
    execute("ROLLBACK TO quorvane_atomic; RELEASE quorvane_atomic");
}

void SqliteConnection::resetLastInsertRowId() { sqlite3_set_last_insert_rowid(db_, 0); }

qint64 SqliteConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

sqlite3_stmt* PrepareSingleStatement(sqlite3* db, const QString& sql, SqliteError& error) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &statement, &tail);
    if (rc != SQLITE_OK) {
        error = ErrorOf(db, rc);
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (statement == nullptr) {
        error = {SQLITE_MISUSE, QStringLiteral("The statement is empty")};
        return nullptr;
    }
    // One statement per call: trailing text other than blanks and semicolons is refused, so a
    // value that escaped its quotes cannot smuggle in a second statement.
    for (; tail && *tail; ++tail) {
        if (*tail != ';' && !QChar::isSpace(static_cast<uchar>(*tail))) {
            sqlite3_finalize(statement);
            error = {SQLITE_ERROR, QStringLiteral("Only one statement may be run at a time")};
            return nullptr;
        }
    }
    return statement;
}

std::unique_ptr<SqliteStatement> SqliteStatement::prepare(
    std::shared_ptr<SqliteConnection> connection, const QString& sql, SqliteError& error) {
    sqlite3_stmt* statement = PrepareSingleStatement(connection->handle(), sql, error);
    if (statement == nullptr) return nullptr;
    return std::unique_ptr<SqliteStatement>(new SqliteStatement(std::move(connection), statement));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::Step SqliteStatement::step() {
    switch (sqlite3_step(statement_)) {
        case SQLITE_ROW:
            return Step::Row;
        case SQLITE_DONE:
            return Step::Done;
        default:
            return Step::Error;
    }
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(statement_); }

QString SqliteStatement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(statement_, index));
}

QString SqliteStatement::columnDeclaredType(int index) const {
    return QString::fromUtf8(sqlite3_column_decltype(statement_, index));
}

QVariant SqliteStatement::value(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue<qint64>(sqlite3_column_int64(statement_, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement_, index);
        case SQLITE_NULL:
            return {};
        default: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
            return QString::fromUtf8(text, sqlite3_column_bytes(statement_, index));
        }
    }
}

}  // namespace quorvane
