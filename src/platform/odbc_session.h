#pragma once

#include "platform/odbc_handle.h"

namespace quorvane {

// The handles of one open connection, shared by the connection and the record sets it
// opened so that no statement outlives its connection. Disconnects before the handles go.
struct OdbcSession {
    OdbcSession(OdbcHandle environment, OdbcHandle connection)
        : environment(std::move(environment)), connection(std::move(connection)) {}
    ~OdbcSession();
    OdbcSession(const OdbcSession&) = delete;
    OdbcSession& operator=(const OdbcSession&) = delete;

    OdbcHandle environment;
    OdbcHandle connection;  // connected
};

}  // namespace quorvane
