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
    // Statements are prepared by the driver rather than the server: one round trip instead of
    // two (SHOW FIELDS in 0.8 ms instead of 1.4 ms), and statements the server cannot prepare
    // run as well.
    add("NO_SSPS", 1);
    return result;
}

}  // namespace quorvane
