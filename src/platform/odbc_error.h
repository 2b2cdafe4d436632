#pragma once

#include <QList>
#include <QString>

namespace quorvane {

// One diagnostic record of a failed ODBC call.
struct OdbcError {
    QString state;           // the five-character SQLSTATE, e.g. "28000"
    qint32 nativeError = 0;  // the server's or driver's own number, e.g. 1045
    QString message;         // the text as the driver gives it
};

// Every record of one failed call, in the order the driver reported them.
using OdbcErrors = QList<OdbcError>;

}  // namespace quorvane
