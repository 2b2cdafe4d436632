#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "integration/row_set.h"
#include "integration/test_server.h"
#include "platform/odbc_connection.h"

namespace quorvane::testing {

// The private server read directly, to learn what an extraction should have stored. A query
// that fails adds a test failure naming the driver's errors.
class ServerCatalogue {
  public:
    explicit ServerCatalogue(const TestServer& server,
                             const QString& database = QStringLiteral("information_schema"));

    // Every row of the query, each field as text (empty for Null).
    QList<QStringList> rows(const QString& sql);
    RowSet rowSet(const QString& sql);
    // The named field of every row.
    QStringList column(const QString& sql, const QString& field);

  private:
    OdbcConnection connection_;
};

// Every driver diagnostic on one line each.
QString DescribeErrors(const OdbcErrors& errors);

}  // namespace quorvane::testing
