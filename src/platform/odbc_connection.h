#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/odbc_error.h"
#include "platform/odbc_record_set.h"
#include "platform/odbc_watchdog.h"

namespace quorvane {

struct OdbcSession;

// One connection to a server through an ODBC driver. Not copyable: it owns the handles (which
// record sets it opened share until they go).
class OdbcConnection {
  public:
    OdbcConnection();
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Connects with the connection string as given (closing any earlier connection first).
    // The connect gives up after connectTimeoutSeconds; each execute() after
    // commandTimeoutSeconds; 0 means no limit. On failure returns false and errors() holds
    // the driver's diagnostics.
    bool open(const QString& connectionString, int connectTimeoutSeconds,
              int commandTimeoutSeconds);
    bool isOpen() const { return session_ != nullptr; }
    void close();

    // Every diagnostic record of the last failed open() or execute(), in order; empty after
    // one that succeeded.
    const OdbcErrors& errors() const { return errors_; }
    // What the driver reported while the last open() succeeded (warnings, notes); often none.
    const OdbcErrors& messages() const { return messages_; }

    // Runs one statement. Returns its rows, or a closed set when it returns none or fails;
    // errors() tells the two apart. A statement that runs past the command time-out is
    // cancelled and fails with the state HYT00 ahead of the driver's records. Whatever the
    // server does, the call returns within the command time-out and the read time-out's margin
    // (WithDriverOptions: 10 s), and never waits for the cancel itself: a server that answers
    // neither the statement nor the cancel within a few seconds of the time-out loses its
    // connection (isOpen() turns false), so that later statements fail at once.
    OdbcRecordSet execute(const QString& sql);

    // Called every few tens of milliseconds while open() or execute() waits for the server
    // (which then runs on a thread of its own), for example to let window events run.
    void setWhileWaiting(std::function<void()> whileWaiting) {
        whileWaiting_ = std::move(whileWaiting);
    }

  private:
    std::shared_ptr<OdbcSession> session_;
    int commandTimeoutSeconds_ = 0;
    OdbcErrors errors_;
    OdbcErrors messages_;
    OdbcWatchdog watchdog_;
    std::function<void()> whileWaiting_;
};

}  // namespace quorvane
