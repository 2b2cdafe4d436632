// Indexes, primary keys, auto-increment columns and comments after "Extract Data" over the
// fixture databases, checked against what information_schema lists.

#include <gtest/gtest.h>

#include "integration/fixture_extraction.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::kFixtureDatabases;
using testing::QuoteText;
using testing::RowSet;
using testing::ServerCatalogue;

class ExtractedCatalogue : public testing::SharedExtractionTest {};

TEST_F(ExtractedCatalogue, EveryIndexIsStoredWithItsColumnsInKeyOrder) {
    ServerCatalogue server(run_->server);
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        const QString schema = "BINARY s.TABLE_SCHEMA = " + QuoteText(db);
        EXPECT_EQ(
            run_->project->storedRowSet("SELECT t.TableName, i.IndexName FROM t_TableIndexes i "
                                        "INNER JOIN t_Tables t ON t.TableID = i.fk_TableID WHERE " +
                                        run_->parseFilter(db, "t.")),
            // One row per index: DISTINCT would fold tables A and a together.
            server.rowSet("SELECT s.TABLE_NAME, s.INDEX_NAME "
                          "FROM information_schema.STATISTICS s WHERE s.SEQ_IN_INDEX = 1 AND " +
                          schema));
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT t.TableName, i.IndexName, "
                      "ROW_NUMBER() OVER (PARTITION BY k.fk_IndexID ORDER BY k.rowid), "
                      "c.ColumnName FROM ((t_TableIndexColumns k "
                      "INNER JOIN t_TableIndexes i ON i.IndexID = k.fk_IndexID) "
                      "INNER JOIN t_Tables t ON t.TableID = i.fk_TableID) "
                      "INNER JOIN t_TableColumns c ON c.ColumnID = k.fk_ColumnID "
                      "AND c.fk_TableID = t.TableID WHERE " +
                      run_->parseFilter(db, "t.")),
                  server.rowSet("SELECT s.TABLE_NAME, s.INDEX_NAME, s.SEQ_IN_INDEX, s.COLUMN_NAME "
                                "FROM information_schema.STATISTICS s WHERE " +
                                schema));
    }
}

TEST_F(ExtractedCatalogue, IndexDescriptionsTellKindPrefixDirectionAndComment) {
    const struct {
        const char* table;
        const char* index;
        const char* description;
    } cases[] = {
        {"articles", "PRIMARY", "Primary key"},
        {"articles", "sku_per_supplier", "Unique index"},
        {"articles", "title_start",
         "Index; title: prefix length 10; comment: Finds a title's start"},
        {"articles", "body_words", "Fulltext index"},
        {"articles", "newest_first", "Index; published: descending"},
        {"stock_moves", "PRIMARY", "Primary key"},
        {"订单", "外键_客户", "Index"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.index);
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT i.IndexDescription FROM t_TableIndexes i "
                      "INNER JOIN t_Tables t ON t.TableID = i.fk_TableID WHERE t.TableName = " +
                      QuoteText(QString::fromUtf8(c.table)) +
                      " AND i.IndexName = " + QuoteText(QString::fromUtf8(c.index)) + " AND " +
                      run_->parseFilter("qv_shop", "t.")),
                  RowSet({c.description}));
    }
}

TEST_F(ExtractedCatalogue, PrimaryKeysAreNamedAndListTheirColumnsInKeyOrder) {
    ServerCatalogue server(run_->server);
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        EXPECT_EQ(run_->project->storedRowSet("SELECT TableName, PrimaryKeyName FROM t_Tables "
                                              "WHERE " +
                                              run_->parseFilter(db)),
                  server.rowSet("SELECT t.TABLE_NAME, IF(EXISTS (SELECT 1 FROM "
                                "information_schema.STATISTICS s WHERE BINARY s.TABLE_SCHEMA = "
                                "t.TABLE_SCHEMA AND BINARY s.TABLE_NAME = t.TABLE_NAME AND "
                                "s.INDEX_NAME = 'PRIMARY'), 'PRIMARY', '') "
                                "FROM information_schema.TABLES t WHERE BINARY t.TABLE_SCHEMA = " +
                                QuoteText(db) + " AND t.TABLE_TYPE = 'BASE TABLE'"));
    }
    // Declared as (product, moved, warehouse) over columns stored as warehouse, product, moved.
    QStringList keyOrder;
    for (const QStringList& row : run_->project->storedRows(
             "SELECT c.ColumnName FROM t_TableColumns c INNER JOIN t_Tables t "
             "ON t.TableID = c.fk_TableID WHERE t.TableName = 'stock_moves' AND " +
             run_->parseFilter("qv_shop", "t.") +
             " AND c.IsPrimaryKey = True ORDER BY c.PrimaryKeySequence")) {
        keyOrder.append(row.value(0));
    }
    EXPECT_EQ(keyOrder.join(",").toStdString(), "product,moved,warehouse");
}

TEST_F(ExtractedCatalogue, CommentsBecomeDescriptions) {
    ServerCatalogue server(run_->server);
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        const QString schema = QuoteText(db);
        EXPECT_EQ(run_->project->storedRowSet("SELECT TableName, TableDescription FROM t_Tables "
                                              "WHERE " +
                                              run_->parseFilter(db)),
                  server.rowSet("SELECT TABLE_NAME, TABLE_COMMENT FROM information_schema.TABLES "
                                "WHERE BINARY TABLE_SCHEMA = " +
                                schema + " AND TABLE_TYPE = 'BASE TABLE'"));
        EXPECT_EQ(
            run_->project->storedRowSet(
                "SELECT t.TableName, c.ColumnName, c.ColumnDescription "
                "FROM t_TableColumns c INNER JOIN t_Tables t ON t.TableID = c.fk_TableID "
                "WHERE " +
                run_->parseFilter(db, "t.")),
            server.rowSet("SELECT c.TABLE_NAME, c.COLUMN_NAME, c.COLUMN_COMMENT "
                          "FROM information_schema.COLUMNS c JOIN information_schema.TABLES t "
                          "ON BINARY t.TABLE_SCHEMA = c.TABLE_SCHEMA AND BINARY t.TABLE_NAME "
                          "= c.TABLE_NAME WHERE BINARY t.TABLE_SCHEMA = " +
                          schema + " AND t.TABLE_TYPE = 'BASE TABLE'"));
    }
    // Routines of the shop (the comparison of which routines are stored is elsewhere).
    const RowSet stored = run_->project->storedRowSet(
        "SELECT StoredProcedureName, StoredProcedureDescription FROM t_StoredProcedures WHERE " +
        run_->parseFilter("qv_shop"));
    const RowSet listed = server.rowSet(
        "SELECT ROUTINE_NAME, ROUTINE_COMMENT FROM information_schema.ROUTINES WHERE "
        "BINARY ROUTINE_SCHEMA = 'qv_shop' AND LEFT(ROUTINE_NAME, 3) <> 'dt_'");
    EXPECT_EQ(stored, listed);
    EXPECT_EQ(stored.count(testing::JoinRow({"it's_fun", "Adds one: it's <fun> & ünïcode"})), 1u);
}

TEST_F(ExtractedCatalogue, EachKindIsReadOncePerDatabaseAndNeverWhileCounting) {
    const QStringList sent = testing::SentStatements(run_->log);
    for (const char* kind : {"FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ",
                             "FROM information_schema.TABLES WHERE TABLE_SCHEMA = ",
                             "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "}) {
        SCOPED_TRACE(kind);
        // Every fixture database has tables, and each is extracted once.
        EXPECT_EQ(sent.filter(QString::fromUtf8(kind)).size(), kFixtureDatabases.size());
    }
    // The counting pass comes first and sends its listings only.
    const qsizetype countingEnd = run_->log.lastIndexOf("**Object counting completed");
    ASSERT_GT(countingEnd, 0);
    EXPECT_TRUE(testing::SentStatements(run_->log.left(countingEnd))
                    .filter("information_schema")
                    .isEmpty());
}

TEST(ExtractCatalogueSettings, WithoutDescriptionsNoCommentIsReadOrStored) {
    const auto login = testing::TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    ProjectSettings settings = testing::EverythingDocumented();
    settings.DocumentTableColumnDescriptions = false;
    testing::ExtractionProject project(*login, {"qv_shop"}, settings);
    const RunOutcome outcome = project.extract();
    ASSERT_GT(outcome.parseID, 0);
    EXPECT_TRUE(outcome.succeeded()) << outcome.errors.join("\n").toStdString();

    const QStringList sent = testing::SentStatements(project.logText());
    EXPECT_TRUE(sent.filter("information_schema.TABLES").isEmpty());
    EXPECT_TRUE(sent.filter("information_schema.COLUMNS").isEmpty());
    EXPECT_EQ(
        project.storedRowSet("SELECT TableDescription FROM t_Tables "
                             "UNION SELECT ColumnDescription FROM t_TableColumns "
                             "UNION SELECT StoredProcedureDescription FROM t_StoredProcedures"),
        RowSet({""}));
    // Indexes and keys do not depend on the setting.
    EXPECT_GT(project.rowCount("t_TableIndexes"), 0);
}

}  // namespace
}  // namespace quorvane
