#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvane::testing {

// The private MariaDB server that scripts/test starts, as the environment it leaves describes
// it.
struct TestServer {
    QString server;
    QString user;
    QString password;

    // Reads QUORVANE_TEST_SERVER, _USER and _PASSWORD; nothing when the server is not set up.
    static std::optional<TestServer> fromEnvironment() {
        if (qEnvironmentVariableIsEmpty("QUORVANE_TEST_SERVER")) {
            return std::nullopt;
        }
        return TestServer{qEnvironmentVariable("QUORVANE_TEST_SERVER"),
                          qEnvironmentVariable("QUORVANE_TEST_USER"),
                          qEnvironmentVariable("QUORVANE_TEST_PASSWORD")};
    }

    // A connection string of the form the connection editor builds.
    static QString connectionString(const QString& server, const QString& database,
                                    const QString& user, const QString& password) {
        return QStringLiteral(
                   "Driver={MySQL ODBC 5.1 Driver};Server=%1;Database=%2;User=%3;Password=%4;"
                   "Option=3;")
            .arg(server, database, user, password);
    }

    QString connectionString(const QString& database = QStringLiteral("mysql")) const {
        return connectionString(server, database, user, password);
    }
};

inline constexpr const char* kNoTestServer =
    "QUORVANE_TEST_SERVER is not set: run the integration tests through scripts/test, which "
    "starts the private server they need";

}  // namespace quorvane::testing
