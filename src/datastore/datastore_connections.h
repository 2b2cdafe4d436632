#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "platform/sqlite_connection.h"

namespace quorvane {

// Keeps one open connection per DataStore file. Opening SQLite for every statement costs a
// file sync each time (about 1,000 statements a second); a reused connection in WAL mode runs
// tens of thousands. Operations still behave as if each had its own connection: errors are
// per statement and the last insert id is reset before each.
class DataStoreConnections {
  public:
    // The connection to the existing file at path, opened on first use. A file that has gone
    // missing since is not reopened: the caller gets the error, as a fresh open would give.
    std::shared_ptr<SqliteConnection> get(const QString& path, SqliteError& error);
    void closeAll() { open_.clear(); }

  private:
    QHash<QString, std::shared_ptr<SqliteConnection>> open_;
};

}  // namespace quorvane
