#pragma once

#include <memory>
#include <mutex>

#include "platform/odbc_handle.h"

namespace quorvane {

struct OdbcSession;

// One statement on its way through the driver, with the connection it runs on. Shared by the
// caller and a cancel sent from another thread, which may outlive the call when the server
// answers neither: whoever lets go last frees the statement, then its connection.
struct OdbcRunningStatement {
    OdbcRunningStatement(std::shared_ptr<OdbcSession> session, OdbcHandle statement)
        : session(std::move(session)), statement(std::move(statement)) {}

    std::shared_ptr<OdbcSession> session;
    OdbcHandle statement;  // declared after session, so freed before its connection
    // Held by a cancel while it runs and by the caller while it reads the statement after a
    // time-out, so that the two never use the handle at once.
    std::timed_mutex inUse;
    // Set by the caller under inUse once the call has returned: a cancel that comes later
    // must not reach the connection, where it would stop the next statement instead.
    bool finished = false;
};

}  // namespace quorvane
