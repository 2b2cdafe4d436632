#include "platform/odbc_connection.h"

#include "platform/odbc_api.h"
#include "platform/odbc_connection_string.h"
#include "platform/odbc_session.h"

namespace quorvane {

OdbcConnection::OdbcConnection() = default;
OdbcConnection::~OdbcConnection() = default;

bool OdbcConnection::open(const QString& connectionString, int connectTimeoutSeconds,
                          int commandTimeoutSeconds) {
    close();
    errors_.clear();
    messages_.clear();
    OdbcHandle environment = OdbcHandle::allocate(OdbcHandle::Kind::Environment, nullptr, errors_);
    if (!environment.isValid()) {
        return false;
    }
    OdbcHandle connection =
        OdbcHandle::allocate(OdbcHandle::Kind::Connection, &environment, errors_);
    if (!connection.isValid()) {
        return false;
    }
    const QString full =
        WithDriverOptions(connectionString, connectTimeoutSeconds, commandTimeoutSeconds);
    const SQLRETURN result = SQLDriverConnectW(connection.get(), nullptr, WideText(full), SQL_NTS,
                                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result)) {
        errors_ = FailedCallErrors(connection, result, "SQLDriverConnect");
        return false;
    }
    if (result == SQL_SUCCESS_WITH_INFO) messages_ = DiagnosticRecords(connection);
    session_ = std::make_shared<OdbcSession>(std::move(environment), std::move(connection));
    commandTimeoutSeconds_ = commandTimeoutSeconds;
    return true;
}

void OdbcConnection::close() { session_.reset(); }

OdbcRecordSet OdbcConnection::execute(const QString& sql) {
    errors_.clear();
    if (!isOpen()) {
        errors_ = {{QStringLiteral("08003"), 0, QStringLiteral("Connection not open")}};
        return {};
    }
    OdbcHandle statement =
        OdbcHandle::allocate(OdbcHandle::Kind::Statement, &session_->connection, errors_);
    if (!statement.isValid()) {
        return {};
    }

    const bool watched = commandTimeoutSeconds_ > 0;
    if (watched) {
        watchdog_.arm(statement, commandTimeoutSeconds_);
    }
    const SQLRETURN result = SQLExecDirectW(statement.get(), WideText(sql), SQL_NTS);
    const bool timedOut = watched && watchdog_.disarm();

    // A searched UPDATE or DELETE that touched no row answers SQL_NO_DATA.
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) {
        errors_ = FailedCallErrors(statement, result, "SQLExecDirect");
    }
    if (timedOut) {
        // Even a statement that finished just as the cancel came may have lost its rows.
        errors_.prepend({QStringLiteral("HYT00"), 0, QStringLiteral("Query timeout expired")});
    }
    if (!errors_.isEmpty()) {
        return {};
    }
    OdbcRecordSet rows(session_, std::move(statement));
    errors_ = rows.errors();
    return rows;
}

}  // namespace quorvane
