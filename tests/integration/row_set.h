#pragma once

#include <QString>
#include <QStringList>
#include <set>
#include <string>

namespace quorvane::testing {

// Rows compared as sets: each row's fields joined with " | ", so that a failed comparison
// prints both sides in full and in a stable order.
using RowSet = std::multiset<std::string>;

inline std::string JoinRow(const QStringList& fields) {
    return fields.join(QStringLiteral(" | ")).toStdString();
}

// The string inside backquotes in a MySQL statement.
inline QString BackquoteName(const QString& name) {
    return QStringLiteral("`%1`").arg(QString(name).replace(u'`', QStringLiteral("``")));
}

// The text inside apostrophes in an SQL statement.
inline QString QuoteText(const QString& text) {
    return QStringLiteral("'%1'").arg(QString(text).replace(u'\'', QStringLiteral("''")));
}

// An SQL condition: the schema column names the database db as the server compares database
// names, exactly when it keeps their case (lower_case_table_names 0), in any case otherwise.
inline QString NamesDatabase(const QString& column, const QString& db) {
    return QStringLiteral("IF(@@lower_case_table_names = 0, BINARY %1 = %2, UPPER(%1) = UPPER(%2))")
        .arg(column, QuoteText(db));
}

}  // namespace quorvane::testing
