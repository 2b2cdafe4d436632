#pragma once

// The ODBC C API and the conversions between its wide strings and QString. For the sources
// of the ODBC layer only: public headers stay free of <sql.h> and its macros.

#include <sql.h>
#include <sqlext.h>

#include <QString>

#include "platform/odbc_error.h"
#include "platform/odbc_handle.h"

namespace quorvane {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC must use UTF-16 wide strings");

inline SQLSMALLINT HandleType(OdbcHandle::Kind kind) {
    switch (kind) {
        case OdbcHandle::Kind::Environment:
            return SQL_HANDLE_ENV;
        case OdbcHandle::Kind::Connection:
            return SQL_HANDLE_DBC;
        case OdbcHandle::Kind::Statement:
            break;
    }
    return SQL_HANDLE_STMT;
}

// The text as a NUL-terminated wide string. The driver only reads it, whatever the
// declaration says; the pointer lives as long as text is unchanged.
inline SQLWCHAR* WideText(const QString& text) {
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

inline QString FromWide(const SQLWCHAR* text, qsizetype length) {
    return QString(reinterpret_cast<const QChar*>(text), length);
}

// The error list of a call on handle that returned result: every diagnostic record the call
// left, or one record naming the function when the driver left none.
// Every diagnostic record the handle holds, in order (the informational ones of a call that
// succeeded with info included).
OdbcErrors DiagnosticRecords(const OdbcHandle& handle);
OdbcErrors FailedCallErrors(const OdbcHandle& handle, SQLRETURN result, const char* function);

}  // namespace quorvane
