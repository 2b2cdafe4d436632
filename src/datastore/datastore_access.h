#pragma once

#include <QString>

#include "datastore/datastore_connections.h"

namespace quorvane {

class Reporter;

// What every DataStoreClass of a session shares: where failures are reported, the open
// connections (one per DataStore file), the session's DataStore connection string, the file it
// stands for and whether DataStore command lines are logged. The reporter must outlive it.
class DataStoreAccess {
  public:
    // file: the DataStore file itself. The connection string is shown and logged, never parsed:
    // a program folder may hold ";" or "}", which would cut or move a path read back from it.
    DataStoreAccess(Reporter& reporter, QString connectionString, QString file)
        : reporter_(&reporter),
          connectionString_(std::move(connectionString)),
          file_(std::move(file)) {}
    DataStoreAccess(const DataStoreAccess&) = delete;
    DataStoreAccess& operator=(const DataStoreAccess&) = delete;

    Reporter& reporter() const { return *reporter_; }
    DataStoreConnections& connections() { return connections_; }
    const QString& connectionString() const { return connectionString_; }
    const QString& file() const { return file_; }

    // The "Enhanced Logging" switch: DataStore command lines go to the log only while it is on.
    bool enhancedLogging() const { return enhancedLogging_; }
    void setEnhancedLogging(bool on) { enhancedLogging_ = on; }

    // Whether ExecuteSQL and ExecuteSQLReturnIdentity run each statement shape from one cached
    // prepared statement with the values bound, rather than parsing every statement afresh.
    // On by default; off only to compare the two.
    bool reusesPreparedStatements() const { return reusesPreparedStatements_; }
    void setReusesPreparedStatements(bool on) { reusesPreparedStatements_ = on; }

  private:
    Reporter* reporter_;
    DataStoreConnections connections_;
    QString connectionString_;
    QString file_;
    bool enhancedLogging_ = true;
    bool reusesPreparedStatements_ = true;
};

}  // namespace quorvane
