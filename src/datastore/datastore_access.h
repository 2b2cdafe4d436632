#pragma once

#include <QString>

#include "datastore/datastore_connections.h"

namespace quorvane {

class Reporter;

// What every DataStoreClass of a session shares: where failures are reported, the open
// connections (one per DataStore file), the session's DataStore connection string and whether
// DataStore command lines are logged. The reporter must outlive it.
class DataStoreAccess {
  public:
    DataStoreAccess(Reporter& reporter, QString connectionString)
        : reporter_(&reporter), connectionString_(std::move(connectionString)) {}
    DataStoreAccess(const DataStoreAccess&) = delete;
    DataStoreAccess& operator=(const DataStoreAccess&) = delete;

    Reporter& reporter() const { return *reporter_; }
    DataStoreConnections& connections() { return connections_; }
    const QString& connectionString() const { return connectionString_; }

    // The "Enhanced Logging" switch: DataStore command lines go to the log only while it is on.
    bool enhancedLogging() const { return enhancedLogging_; }
    void setEnhancedLogging(bool on) { enhancedLogging_ = on; }

  private:
    Reporter* reporter_;
    DataStoreConnections connections_;
    QString connectionString_;
    bool enhancedLogging_ = true;
};

}  // namespace quorvane
