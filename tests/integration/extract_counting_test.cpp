// The counting pass: it sends only the listings, stores nothing, and counts what the extraction
// pass would store.

#include <gtest/gtest.h>

#include "integration/extraction_project.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::QuoteText;
using testing::TestServer;

// The counting pass is run once for each database, and its count is checked against what
// information_schema lists for that database.
TEST(ExtractCounting, SendsOnlyTheListingsStoresNothingAndCountsEveryObject) {
    const auto login = TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    testing::ServerCatalogue server(*login);

    // qv_case counts the procedure listed under qv_Case only where the server folds the case
    // of database names.
    for (const QString db : {"qv_shop", "qv_case"}) {
        SCOPED_TRACE(db.toStdString());
        const QString quoted = QuoteText(db);
        // The expected count adds two queries. Tables and views must match the schema name byte
        // for byte (BINARY), less three names compared in lower case. Routines are selected
        // through NamesDatabase and lose those whose name starts with dt_ in any case. Events are
        // not added, because the counting pass does not read them.
        const int expected = server
                                 .rows(
                                     "SELECT TABLE_NAME FROM information_schema.TABLES WHERE "
                                     "BINARY TABLE_SCHEMA = " +
                                     quoted +
                                     " AND LOWER(TABLE_NAME) NOT IN "
                                     "('dtproperties', 'sysconstraints', 'syssegments')")
                                 .size() +
                             server
                                 .rows(
                                     "SELECT ROUTINE_NAME FROM information_schema.ROUTINES "
                                     "WHERE " +
                                     testing::NamesDatabase("ROUTINE_SCHEMA", db) +
                                     " AND LEFT(LOWER(ROUTINE_NAME), 3) <> 'dt_'")
                                 .size();
        // Without this, a database with no objects would pass on 0 equals 0.
        ASSERT_GT(expected, 0);

        testing::TestContext test;
        test.project() = testing::EverythingDocumented();
        test.startLog();
        // The true argument selects the counting pass, so nothing is extracted.
        const auto counted = testing::ExtractDatabase(test, *login, db, true);

        EXPECT_EQ(counted.objectCount, expected);
        const QString log = testing::ReadFileText(test.reporter().currentLogFile());
        // The statements sent must be exactly these four, in this order. No statement may read
        // columns, texts or events.
        EXPECT_EQ(
            testing::SentStatements(log).join("\n").toStdString(),
            ("SHOW FULL TABLES FROM `" + db +
             "`\nSELECT @@lower_case_table_names\nSHOW PROCEDURE STATUS\nSHOW FUNCTION STATUS")
                .toStdString());
        // The completion line must be the last text in the log, followed by one blank line.
        EXPECT_TRUE(
            log.endsWith("**Object counting completed for database '" + db + "'**\r\n\r\n"));
        const QStringList& statuses = test.display().statuses;
        for (const QString& status : {"Counting tables and views from database " + db,
                                      "Counting stored procedures in database " + db,
                                      "Counting functions in database " + db}) {
            EXPECT_TRUE(statuses.contains(status)) << status.toStdString();
        }

        // The counting pass must leave the DataStore as it was.
        testing::ExpectNothingStored(test.dataStore());
    }
}

}  // namespace
}  // namespace quorvane
