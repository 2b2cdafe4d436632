/*
 * Turns what an ODBC handle holds into OdbcErrors, and builds the error list for a failed call.
 * DiagnosticRecords asks the driver for records from number 1 upward until it stops answering with
 * success. FailedCallErrors uses those records as they are, and adds one made-up HY000 record only
 * when the driver left none, so a failed call never ends with an empty list.
 */
#include <algorithm>
#include <vector>

#include "platform/odbc_api.h"

namespace quorvane {

namespace {

// Guards against a driver that never answers SQL_NO_DATA.
constexpr SQLSMALLINT kMaxRecords = 100;

}  // namespace

OdbcErrors DiagnosticRecords(const OdbcHandle& handle) {
    OdbcErrors errors;
    const SQLSMALLINT type = HandleType(handle.kind());
    // Records are numbered from 1; an invalid handle gives an empty list.
    for (SQLSMALLINT record = 1; handle.isValid() && record <= kMaxRecords; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        std::vector<SQLWCHAR> message(512);
        SQLSMALLINT length = 0;
        SQLRETURN got = SQLGetDiagRecW(type, handle.get(), record, state, &native, message.data(),
                                       static_cast<SQLSMALLINT>(message.size()), &length);
        // The buffer was too small: length is then the full text length in characters without the
        // terminator, so a 600-character message gets a 601-slot buffer and a second call.
        if (got == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
            message.resize(static_cast<size_t>(length) + 1);
            got = SQLGetDiagRecW(type, handle.get(), record, state, &native, message.data(),
                                 static_cast<SQLSMALLINT>(message.size()), &length);
        }
        // SQL_NO_DATA past the last record ends the loop, as does any failure.
        if (!SQL_SUCCEEDED(got)) {
            break;
        }
        // Clamped in case the second call still truncated, leaving room for the terminator.
        const qsizetype textLength = std::min<qsizetype>(length, message.size() - 1);
        errors.append({FromWide(state, 5), native, FromWide(message.data(), textLength)});
    }
    return errors;
}

OdbcErrors FailedCallErrors(const OdbcHandle& handle, SQLRETURN result, const char* function) {
    OdbcErrors errors = DiagnosticRecords(handle);
    if (errors.isEmpty()) {
        const QString what = result == SQL_INVALID_HANDLE ? QStringLiteral("an invalid handle")
                                                          : QStringLiteral("no diagnostic record");
        errors.append({QStringLiteral("HY000"), 0,
                       QStringLiteral("%1 failed with %2 (return code %3)")
                           .arg(QLatin1String(function), what)
                           .arg(result)});
    }
    return errors;
}

}  // namespace quorvane
