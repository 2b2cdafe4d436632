// Views and view columns after "Extract Data" over the fixture databases, checked against the
// server's own creation statements and information_schema.

#include <gtest/gtest.h>

#include "integration/fixture_extraction.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::BackquoteName;
using testing::FixtureExtraction;
using testing::kFixtureDatabases;
using testing::QuoteText;
using testing::RowSet;
using testing::ServerCatalogue;

// Names of views that are never documented, compared in lower case.
const QString kSkippedViews = "('dtproperties', 'sysconstraints', 'syssegments')";

// These tests read the same shared run as the table tests, through run_.
class ExtractedViews : public testing::SharedExtractionTest {};

// Stored views are compared per database with their name, the literal owner 'owner' and their
// text. View columns are checked the same way, and both totals are checked over the whole tables
// at the end.
TEST_F(ExtractedViews, EveryViewIsStoredWithItsCreationStatementAndColumns) {
    size_t viewTotal = 0;
    size_t columnTotal = 0;
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        // The catalogue is given db because SHOW CREATE VIEW below names each view without its
        // database.
        ServerCatalogue server(run_->server, db);
        RowSet views;
        // Names are lowered before the NOT IN test, so SysSegments is skipped just like
        // syssegments.
        for (const QString& name : server.column(
                 "SELECT TABLE_NAME FROM information_schema.VIEWS WHERE BINARY TABLE_SCHEMA = " +
                     QuoteText(db) + " AND LOWER(TABLE_NAME) NOT IN " + kSkippedViews,
                 "TABLE_NAME")) {
            // The "Create View" column is joined with no separator, so a single row gives its text
            // unchanged.
            const QStringList text =
                server.column("SHOW CREATE VIEW " + BackquoteName(name), "Create View");
            views.insert(testing::JoinRow({name, "owner", text.join(QString())}));
        }
        EXPECT_EQ(run_->project->storedRowSet("SELECT ViewName, ViewOwner, ViewText FROM t_Views "
                                              "WHERE " +
                                              run_->parseFilter(db)),
                  views);

        // Views have no primary key, so every expected IsPrimaryKey is the literal 'False'.
        const RowSet columns = server.rowSet(
            "SELECT c.TABLE_NAME, c.ORDINAL_POSITION, c.COLUMN_NAME, c.COLUMN_TYPE, "
            "IF(c.IS_NULLABLE = 'YES', 'True', 'False'), 'False' "
            "FROM information_schema.COLUMNS c JOIN information_schema.VIEWS v "
            "ON BINARY v.TABLE_SCHEMA = c.TABLE_SCHEMA AND BINARY v.TABLE_NAME = c.TABLE_NAME "
            "WHERE BINARY v.TABLE_SCHEMA = " +
            QuoteText(db) + " AND LOWER(v.TABLE_NAME) NOT IN " + kSkippedViews);
        // Stored view columns are numbered from 1 per view in ColumnID order, so they can be
        // compared with ORDINAL_POSITION.
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT v.ViewName, "
                      "ROW_NUMBER() OVER (PARTITION BY c.fk_ViewID ORDER BY c.ColumnID), "
                      "c.ColumnName, c.TypeName, c.IsNullable, c.IsPrimaryKey "
                      "FROM t_ViewColumns c INNER JOIN t_Views v ON v.ViewID = c.fk_ViewID "
                      "WHERE " +
                      run_->parseFilter(db, "v.")),
                  columns);
        viewTotal += views.size();
        columnTotal += columns.size();
    }
    // The counts have no filter, so the counts of views and view columns show that nothing was
    // stored beyond the fixture databases' own views.
    EXPECT_EQ(run_->project->rowCount("t_Views"), static_cast<int>(viewTotal));
    EXPECT_EQ(run_->project->rowCount("t_ViewColumns"), static_cast<int>(columnTotal));
}

// The view must first be found under its exact casing, so an absent fixture view cannot pass the
// test. Then no stored row may have that name, and the log must name it neither backquoted nor
// quoted.
TEST_F(ExtractedViews, SysSegmentsIsNeitherStoredNorRead) {
    ServerCatalogue server(run_->server);
    ASSERT_EQ(
        server
            .rows("SELECT TABLE_NAME FROM information_schema.VIEWS "
                  "WHERE BINARY TABLE_SCHEMA = 'qv_shop' AND BINARY TABLE_NAME = 'SysSegments'")
            .size(),
        1)
        << "the fixture should hold the view";
    EXPECT_TRUE(run_->project
                    ->storedRows("SELECT ViewID FROM t_Views WHERE LOWER(ViewName) = 'syssegments'")
                    .isEmpty());
    EXPECT_FALSE(run_->log.contains("SysSegments`"));
    EXPECT_FALSE(run_->log.contains("'SysSegments'"));
}

// The expected lengths follow the same rule as table column lengths: 11 and 30 come from the type
// text, and 1 where the type has no number.
TEST_F(ExtractedViews, ViewColumnLengthsFollowTheTypeText) {
    const struct {
        const char* column;
        int length;
    } cases[] = {{"customer_id", 11}, {"name", 30}, {"order_id", 11}, {"ordered", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const auto rows = run_->project->storedRows(
            "SELECT c.Length FROM t_ViewColumns c INNER JOIN t_Views v ON v.ViewID = c.fk_ViewID "
            "WHERE v.ViewName = 'customer_orders' AND c.ColumnName = " +
            QuoteText(c.column) + " AND " + run_->parseFilter("qv_shop", "v."));
        // This is an ASSERT, so rows[0] is never read when the column is missing.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(0).toInt(), c.length);
    }
}

}  // namespace
}  // namespace quorvane
