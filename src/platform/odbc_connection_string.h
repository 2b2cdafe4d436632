#pragma once

#include <QString>

namespace quorvane {

// The connection string as handed to the driver: the caller's string followed by the MariaDB
// driver's own keys. CONN_TIMEOUT bounds the connect and READ_TIMEOUT, a margin beyond the
// command time-out, drops a connection whose server stops answering even to a cancel (the
// driver ignores the ODBC time-out attributes); a time-out of 0 or less adds nothing (no
// limit). NO_SSPS=1 has the driver prepare statements itself, saving a round trip each.
// Keys given last win, so these override the caller's.
QString WithDriverOptions(const QString& connectionString, int connectTimeoutSeconds,
                          int commandTimeoutSeconds);

}  // namespace quorvane
