/*
 * Opens one ODBC connection to the test server in the constructor, to information_schema unless
 * another database is given, and answers queries on it as rows of text. Every failure becomes a
 * non-fatal test failure, so callers get empty or partial results and the test runs on.
 */
#include "integration/server_catalogue.h"

#include <gtest/gtest.h>

namespace quorvane::testing {

namespace {
constexpr int kConnectTimeoutSeconds = 5;
constexpr int kCommandTimeoutSeconds = 60;
}  // namespace

QString DescribeErrors(const OdbcErrors& errors) {
    QString text;
    for (const OdbcError& error : errors) {
        text +=
            QStringLiteral("%1 %2 %3\n").arg(error.state).arg(error.nativeError).arg(error.message);
    }
    return text;
}

ServerCatalogue::ServerCatalogue(const TestServer& server, const QString& database) {
    if (!connection_.open(server.connectionString(database), kConnectTimeoutSeconds,
                          kCommandTimeoutSeconds)) {
        ADD_FAILURE() << "cannot reach the test server: "
                      << DescribeErrors(connection_.errors()).toStdString();
    }
}

QList<QStringList> ServerCatalogue::rows(const QString& sql) {
    QList<QStringList> result;
    OdbcRecordSet set = connection_.execute(sql);
    // Errors are checked on the connection right after execute; any diagnostic skips the rows and
    // returns an empty list.
    if (!connection_.errors().isEmpty()) {
        ADD_FAILURE() << sql.toStdString() << "\n"
                      << DescribeErrors(connection_.errors()).toStdString();
        return result;
    }
    for (; !set.eof(); set.moveNext()) {
        QStringList fields;
        for (int i = 0; i < set.fieldCount(); ++i) fields.append(set.field(i).toText());
        result.append(fields);
    }
    // failed() checked after the loop catches errors raised while the rows were being fetched.
    EXPECT_FALSE(set.failed()) << sql.toStdString() << "\n"
                               << DescribeErrors(set.errors()).toStdString();
    return result;
}

RowSet ServerCatalogue::rowSet(const QString& sql) {
    RowSet result;
    // Rows go into a multiset, so duplicate rows are counted and the order of rows does not
    // matter.
    for (const QStringList& row : rows(sql)) result.insert(JoinRow(row));
    return result;
}

QStringList ServerCatalogue::column(const QString& sql, const QString& field) {
    QStringList values;
    OdbcRecordSet set = connection_.execute(sql);
    EXPECT_TRUE(connection_.errors().isEmpty())
        << sql.toStdString() << "\n"
        << DescribeErrors(connection_.errors()).toStdString();
    // The field is looked up by name, which OdbcRecordSet matches in any case.
    for (; !set.eof(); set.moveNext()) values.append(set.field(field).toText());
    return values;
}

}  // namespace quorvane::testing
