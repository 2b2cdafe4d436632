#include "support/connection_string.h"

namespace quorvane {

namespace {

// The connection string reader trims whitespace around a plain value and ends it at the first
// ";", so such values go in braces, which keep them whole. (MariaDB's driver trims the Database
// value once more after that, braces or not.)
bool DriverWouldAlter(const QString& value) {
    if (value.isEmpty()) return false;
    return value.contains(';') || value.contains('{') || value.contains('}') ||
           value.front().isSpace() || value.back().isSpace();
}

QString ConnectionStringValue(const QString& value) {
    if (!DriverWouldAlter(value)) return value;
    QString quoted = value;
    return '{' + quoted.replace("}", "}}") + '}';
}

const QString kMask = QStringLiteral("********");

}  // namespace

QString BuildConnectionString(const QString& Server, const QString& Database, const QString& User,
                              const QString& Password) {
    return "Driver={MySQL ODBC 5.1 Driver};Server=" + ConnectionStringValue(Server) +
           ";Database=" + ConnectionStringValue(Database) + ";User=" + ConnectionStringValue(User) +
           ";Password=" + ConnectionStringValue(Password) + ";Option=3;";
}

QString ResultingConnectionString(const QString& server, const QString& user,
                                  const QString& password, bool useConnectionString,
                                  const QString& connectionString) {
    if (useConnectionString) return connectionString;
    return BuildConnectionString(server, "mysql", user, password);
}

QString MaskConnectionStringPasswords(const QString& connectionString) {
    // Walks key=value pairs as the driver manager reads them: a value in braces runs to the
    // closing brace ("}}" stands for one brace), any other value to the next ";".
    QString out;
    const qsizetype n = connectionString.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype equals = connectionString.indexOf('=', i);
        const qsizetype semicolon = connectionString.indexOf(';', i);
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            const qsizetype end = semicolon < 0 ? n : semicolon + 1;
            out += connectionString.mid(i, end - i);
            i = end;
            continue;
        }
        const QString key = connectionString.mid(i, equals - i);
        qsizetype valueEnd = equals + 1;
        // Whitespace before the brace is skipped, tabs and line ends too: a value the driver
        // reads in braces must be masked whole, ";" and all.
        while (valueEnd < n && connectionString[valueEnd].isSpace()) ++valueEnd;
        if (valueEnd < n && connectionString[valueEnd] == '{') {
            ++valueEnd;
            while (valueEnd < n) {
                if (connectionString[valueEnd] == '}') {
                    if (valueEnd + 1 < n && connectionString[valueEnd + 1] == '}') {
                        valueEnd += 2;
                        continue;
                    }
                    ++valueEnd;
                    break;
                }
                ++valueEnd;
            }
        }
        const qsizetype stop = connectionString.indexOf(';', valueEnd);
        valueEnd = stop < 0 ? n : stop;
        const QString trimmedKey = key.trimmed();
        const bool secret = trimmedKey.compare("Password", Qt::CaseInsensitive) == 0 ||
                            trimmedKey.compare("PWD", Qt::CaseInsensitive) == 0;
        out += key + '=';
        out += secret ? kMask : connectionString.mid(equals + 1, valueEnd - equals - 1);
        if (valueEnd < n) out += ';';
        i = valueEnd + 1;
    }
    return out;
}

}  // namespace quorvane
