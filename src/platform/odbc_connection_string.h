#pragma once

#include <QString>

namespace quorvane {

// The connection string as handed to the driver: the caller's string followed by the MariaDB
// driver's own time-out keys, which it honours where the ODBC time-out attributes are
// ignored. CONN_TIMEOUT bounds the connect; READ_TIMEOUT, a margin beyond the command
// time-out, drops a connection whose server stops answering even to a cancel. A time-out of
// 0 or less adds nothing (no limit). Keys given last win, so these override the caller's.
QString WithDriverTimeouts(const QString& connectionString, int connectTimeoutSeconds,
                           int commandTimeoutSeconds);

}  // namespace quorvane
