// Foreign keys after "Extract Data" over the fixture databases: one stored pair of columns per
// column of each key, checked against information_schema.

#include <gtest/gtest.h>

#include "integration/fixture_extraction.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::kFixtureDatabases;
using testing::QuoteText;
using testing::RowSet;

TEST(ExtractedRelationships, EveryForeignKeyColumnPairIsStoredWithinItsDatabase) {
    testing::FixtureExtraction* run = testing::SharedFixtureExtraction();
    ASSERT_NE(run, nullptr);
    ASSERT_GT(run->parseID, 0);

    QStringList quoted;
    for (const QString& db : kFixtureDatabases) quoted.append(QuoteText(db));
    testing::ServerCatalogue server(run->server);
    // Referenced database, table and column, then the referencing ones and the key's name.
    const RowSet expected = server.rowSet(
        "SELECT REFERENCED_TABLE_SCHEMA, REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME, "
        "TABLE_SCHEMA, TABLE_NAME, COLUMN_NAME, CONSTRAINT_NAME "
        "FROM information_schema.KEY_COLUMN_USAGE WHERE REFERENCED_TABLE_NAME IS NOT NULL "
        "AND BINARY TABLE_SCHEMA IN (" +
        quoted.join(", ") + ")");
    // The cases the fixture is there for: a key of two columns, each paired with its own
    // column; keys on awkward names; names that differ only in case.
    for (const char* pair :
         {"qv_shop | order_lines | order_id | qv_shop | shipments | a_order | fk_shipments_line",
          "qv_shop | order_lines | line_no | qv_shop | shipments | z_line | fk_shipments_line",
          "qv_shop | it's | id | qv_shop | back`tick | its'id | fk_backtick_its",
          "qv_shop | A | id | qv_shop | it's | a_id | fk_it's_a",
          "qv_shop | πελάτες | κωδικός | qv_shop | 订单 | 客户 | 外键_客户",
          "qv_shop | A | id | qv_shop | a | big_a | fk_a_big_a",
          "qv_shop | customers | id | qv_shop | customers | referred_by | fk_customers_referrer",
          "qv_other | A | code | qv_other | child | a_code | fk_child_a"}) {
        ASSERT_EQ(expected.count(pair), 1u) << "the fixture should hold " << pair;
    }

    EXPECT_EQ(run->project->storedRowSet(
                  "SELECT pd.DatabaseName, pt.TableName, pc.ColumnName, "
                  "fd.DatabaseName, ft.TableName, fc.ColumnName, r.ForeignKeyName "
                  "FROM t_TableRelationships r "
                  "INNER JOIN t_TableColumns pc ON pc.ColumnID = r.fk_PrimaryKeyColumnID "
                  "INNER JOIN t_Tables pt ON pt.TableID = pc.fk_TableID "
                  "INNER JOIN t_Databases pd ON pd.DatabaseID = pt.fk_DatabaseID "
                  "INNER JOIN t_TableColumns fc ON fc.ColumnID = r.fk_ForeignKeyColumnID "
                  "INNER JOIN t_Tables ft ON ft.TableID = fc.fk_TableID "
                  "INNER JOIN t_Databases fd ON fd.DatabaseID = ft.fk_DatabaseID "
                  "WHERE pt.fk_ParseID = " +
                  QString::number(run->parseID) +
                  " AND ft.fk_ParseID = " + QString::number(run->parseID)),
              expected);
    // No pair left pointing at a column that was not found.
    EXPECT_EQ(run->project->rowCount("t_TableRelationships"), static_cast<int>(expected.size()));
}

}  // namespace
}  // namespace quorvane
