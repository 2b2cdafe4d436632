#include "platform/odbc_connection.h"

#include <chrono>

#include "platform/odbc_api.h"
#include "platform/odbc_connection_string.h"
#include "platform/odbc_running_statement.h"
#include "platform/odbc_session.h"
#include "platform/yielding_call.h"

namespace quorvane {

namespace {

// How long past the command time-out a server may take to answer the cancel.
constexpr std::chrono::seconds kCancelAnswerSeconds{3};

}  // namespace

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
    const SQLRETURN result = CallWhileWaiting(
        [&] {
            return SQLDriverConnectW(connection.get(), nullptr, WideText(full), SQL_NTS, nullptr, 0,
                                     nullptr, SQL_DRIVER_NOPROMPT);
        },
        whileWaiting_);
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

    const auto running = std::make_shared<OdbcRunningStatement>(session_, std::move(statement));
    const bool watched = commandTimeoutSeconds_ > 0;
    const auto started = std::chrono::steady_clock::now();
    if (watched) {
        watchdog_.arm(running, commandTimeoutSeconds_);
    }
    const SQLRETURN result = CallWhileWaiting(
        [&] { return SQLExecDirectW(running->statement.get(), WideText(sql), SQL_NTS); },
        whileWaiting_);
    const auto returned = std::chrono::steady_clock::now();
    const bool timedOut = watched && watchdog_.disarm();

    // After a time-out the cancel may still be running on its own thread: the statement is
    // read only once it is done, and a server that answered neither the statement nor the
    // cancel in time has lost its connection, so that later statements do not wait again.
    std::unique_lock use(running->inUse, std::defer_lock);
    bool answered = true;
    if (timedOut) {
        const auto answerBy =
            started + std::chrono::seconds(commandTimeoutSeconds_) + kCancelAnswerSeconds;
        answered = use.try_lock_until(answerBy) && returned <= answerBy;
    }
    if (!timedOut || use.owns_lock()) {
        running->finished = true;
        // A searched UPDATE or DELETE that touched no row answers SQL_NO_DATA.
        if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) {
            errors_ = FailedCallErrors(running->statement, result, "SQLExecDirect");
        }
    }
    if (timedOut) {
        // Even a statement that finished just as the cancel came may have lost its rows.
        errors_.prepend({QStringLiteral("HYT00"), 0, QStringLiteral("Query timeout expired")});
    }
    if (!answered) {
        errors_.append({QStringLiteral("08S01"), 0,
                        QStringLiteral("The server answered neither the statement nor its "
                                       "cancel; the connection is closed")});
        session_.reset();
    }
    if (!errors_.isEmpty()) {
        return {};
    }
    // No cancel was sent: the statement is the caller's alone.
    OdbcRecordSet rows(session_, std::move(running->statement));
    errors_ = rows.errors();
    return rows;
}

}  // namespace quorvane
