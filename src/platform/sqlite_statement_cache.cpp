/*
 * Keeps one connection's prepared statements in a least-recently-used cache and runs each once
 * with bound values. statementFor looks the text up in index_, which maps it to its node in
 * recent_, and prepares it on a miss. run binds the values and steps once, and RunEnd resets the
 * statement and clears its bindings on every return path.
 */
#include "platform/sqlite_statement_cache.h"

#include <sqlite3.h>

#include "platform/sqlite_connection.h"

namespace quorvane {

namespace {

// Undoes what a run left on the statement, whatever happened: the next run starts clean and a
// statement stopped part-way keeps no read transaction open.
class RunEnd {
  public:
    explicit RunEnd(sqlite3_stmt* statement) : statement_(statement) {}
    ~RunEnd() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

  private:
    sqlite3_stmt* statement_;
};

int Bind(sqlite3_stmt* statement, int index, const SqliteValue& value) {
    if (const auto* number = std::get_if<qint64>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    // The same UTF-8 that the whole statement's text would have carried.
    const QByteArray text = std::get<QString>(value).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is freed when Bind returns.
    return sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

}  // namespace

void SqliteStatementCache::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatementCache::SqliteStatementCache(sqlite3* db, qsizetype capacity)
    : db_(db), capacity_(capacity) {}

SqliteStatementCache::~SqliteStatementCache() { clear(); }

void SqliteStatementCache::clear() {
    // index_ holds iterators into recent_, so it is emptied first; dropping the entries finalizes
    // each statement.
    index_.clear();
    recent_.clear();
}

sqlite3_stmt* SqliteStatementCache::statementFor(const QString& sql, SqliteError& error) {
    if (const auto found = index_.constFind(sql); found != index_.constEnd()) {
        // splice moves the hit to the front without invalidating the iterator stored in index_.
        recent_.splice(recent_.begin(), recent_, *found);
        return recent_.front().statement.get();
    }
    sqlite3_stmt* prepared = PrepareSingleStatement(db_, sql, error);
    if (prepared == nullptr) return nullptr;
    // Eviction comes only after a successful prepare. With 256 entries held, a new text first
    // drops the back entry, the least recently used, and finalizes it.
    if (index_.size() >= capacity_) {
        index_.remove(recent_.back().sql);
        recent_.pop_back();
    }
    recent_.push_front({sql, std::unique_ptr<sqlite3_stmt, Finalizer>(prepared)});
    index_.insert(sql, recent_.begin());
    return prepared;
}

SqliteStatementCache::Outcome SqliteStatementCache::run(const QString& sql,
                                                        const std::vector<SqliteValue>& values,
                                                        SqliteError& error) {
    sqlite3_stmt* statement = statementFor(sql, error);
    if (statement == nullptr) return Outcome::PrepareFailed;
    // Declared only once statementFor has succeeded, so every later return resets the statement.
    const RunEnd end(statement);
    // For example, two ? and one value gives SQLITE_RANGE, reported as PrepareFailed without
    // stepping.
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(values.size())) {
        error = {SQLITE_RANGE,
                 QStringLiteral("The statement's parameters do not match its values")};
        return Outcome::PrepareFailed;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (Bind(statement, static_cast<int>(i) + 1, values[i]) != SQLITE_OK) {
            error = SqliteErrorOf(db_);
            return Outcome::PrepareFailed;
        }
    }
    const int rc = sqlite3_step(statement);
    // A row counts as done: only one step is taken, and the reset discards any further rows.
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return Outcome::Done;
    // Read before the reset, which may replace the connection's message.
    error = SqliteErrorOf(db_);
    return Outcome::StepFailed;
}

}  // namespace quorvane
