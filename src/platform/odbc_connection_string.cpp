#include "platform/odbc_connection_string.h"

namespace quorvane {

namespace {

// How long past the command time-out the cancel may take before the connection is dropped.
constexpr int kReadTimeoutMarginSeconds = 10;

}  // namespace

QString WithDriverTimeouts(const QString& connectionString, int connectTimeoutSeconds,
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
    return result;
}

}  // namespace quorvane
