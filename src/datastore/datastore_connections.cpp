#include "datastore/datastore_connections.h"

#include <QFileInfo>

namespace quorvane {

std::shared_ptr<SqliteConnection> DataStoreConnections::get(const QString& path,
                                                            SqliteError& error) {
    if (!QFileInfo::exists(path)) {
        open_.remove(path);
        error = {14, "The DataStore file '" + path + "' does not exist"};
        return nullptr;
    }
    if (auto found = open_.value(path)) return found;

    std::shared_ptr<SqliteConnection> connection =
        SqliteConnection::open(path, SqliteConnection::OpenMode::ExistingOnly, error);
    if (!connection) return nullptr;
    // WAL lets readers and the writer proceed together and needs no sync per statement;
    // NORMAL keeps the file consistent across a crash of the tool.
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                               "PRAGMA foreign_keys = OFF"}) {
        if (auto failed = connection->execute(pragma)) {
            error = *failed;
            return nullptr;
        }
    }
    open_.insert(path, connection);
    return connection;
}

}  // namespace quorvane
