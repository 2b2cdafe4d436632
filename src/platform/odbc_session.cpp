/*
 * Disconnects a still-valid connection before the session's handles are freed.
 */
#include "platform/odbc_session.h"

#include "platform/odbc_api.h"

namespace quorvane {

OdbcSession::~OdbcSession() {
    if (connection.isValid()) {
        SQLDisconnect(connection.get());
    }
}

}  // namespace quorvane
