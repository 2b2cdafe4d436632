#include "platform/odbc_connection_string.h"

namespace quorvane {

namespace {

// How long past the command time-out the cancel may take before the connection is dropped.
constexpr int kReadTimeoutMarginSeconds = 10;

}  // namespace

QString WithDriverOptions(const QString& connectionString, int connectTimeoutSeconds,
                          int commandTimeoutSeconds) {
    QString result = connectionString;
    const auto add = [&result](const char* key, int seconds) {
        if (!result.isEmpty() && !result.endsWith(u';')) {
            result += u';';
        }
        result += QStringLiteral("%1=%2;").arg(QLatin1String(key)).arg(seconds);
    };
    if (connectTimeoutSeconds > 0) {
        add("CONN_TIMEOUT", connectTimeoutSeconds);
    }
    if (commandTimeoutSeconds > 0) {
        add("READ_TIMEOUT", commandTimeoutSeconds + kReadTimeoutMarginSeconds);
    }
    // Asks a driver that knows the option to prepare statements itself rather than on the
    // server. The MariaDB driver of Debian 12 (3.1) does not know it and ignores it: it sends
    // each SQLExecDirect as a server prepare, execute and close in one batch, which costs one
    // round trip all the same (SELECT 1 in about 0.2 ms on a local server).
    add("NO_SSPS", 1);
    return result;
}

}  // namespace quorvane
