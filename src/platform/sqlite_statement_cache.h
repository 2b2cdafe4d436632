#pragma once

#include <QHash>
#include <QString>
#include <list>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvane {

struct SqliteError;

// A value bound to a statement's parameter: an integer or UTF-8 text.
using SqliteValue = std::variant<qint64, QString>;

// The prepared statements of one connection, kept by their text so that a statement run again
// with other values is parsed and planned once. Bounded: the least recently used is finalized
// first. Statements come back reset with their bindings cleared, so none holds a read
// transaction open between uses. Must be cleared before its connection closes.
class SqliteStatementCache {
  public:
    enum class Outcome { Done, PrepareFailed, StepFailed };

    explicit SqliteStatementCache(sqlite3* db, qsizetype capacity = 256);
    ~SqliteStatementCache();
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    // Runs sql (one statement, ? for each value) once with values bound in order: one step,
    // then reset. error is set for PrepareFailed and StepFailed.
    Outcome run(const QString& sql, const std::vector<SqliteValue>& values, SqliteError& error);
    qsizetype size() const { return index_.size(); }
    void clear();

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct Entry {
        QString sql;
        std::unique_ptr<sqlite3_stmt, Finalizer> statement;
    };
    using Entries = std::list<Entry>;

    // The cached statement for sql, prepared on a miss; null when it does not prepare.
    sqlite3_stmt* statementFor(const QString& sql, SqliteError& error);

    sqlite3* db_;
    qsizetype capacity_;
    Entries recent_;  // most recently used first
    QHash<QString, Entries::iterator> index_;
};

}  // namespace quorvane
