// Tables, their columns and triggers after "Extract Data" over the fixture databases, checked
// against what information_schema lists for the same databases.

#include <gtest/gtest.h>

#include "integration/fixture_extraction.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::FixtureExtraction;
using testing::kFixtureDatabases;
using testing::QuoteText;
using testing::RowSet;
using testing::ServerCatalogue;

// These tests only query: they read the shared run through run_, which gives the server login, the
// project's stored rows, the run's log and a filter for one parse and database.
class ExtractedTables : public testing::SharedExtractionTest {};

// Both sides are gathered as RowSets of joined rows. Column order is made comparable by numbering
// stored columns per table, so it is checked against ORDINAL_POSITION.
TEST_F(ExtractedTables, EveryTableAndColumnTheServerListsIsStored) {
    ServerCatalogue server(run_->server);
    size_t tableTotal = 0;
    size_t columnTotal = 0;
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        // BINARY compares the schema name byte for byte, so a database whose name differs only in
        // case adds no rows. The second field is the literal 'owner', which every stored
        // TableOwner must equal.
        const RowSet tables = server.rowSet(
            "SELECT TABLE_NAME, 'owner' FROM information_schema.TABLES WHERE BINARY TABLE_SCHEMA "
            "= " +
            QuoteText(db) + " AND TABLE_TYPE = 'BASE TABLE'");
        // parseFilter(db) keeps only this run's rows for this one database, so tables of the other
        // fixture databases do not mix in.
        EXPECT_EQ(run_->project->storedRowSet("SELECT TableName, TableOwner FROM t_Tables WHERE " +
                                              run_->parseFilter(db)),
                  tables);

        // Columns in the server's order; auto-increment columns are identity, and primary key
        // columns carry their place in the key.
        const RowSet columns = server.rowSet(
            "SELECT c.TABLE_NAME, c.ORDINAL_POSITION, c.COLUMN_NAME, c.COLUMN_TYPE, "
            "IF(c.IS_NULLABLE = 'YES', 'True', 'False'), "
            "IF(c.COLUMN_KEY LIKE '%PRI%', 'True', 'False'), "
            "IF(c.EXTRA LIKE '%auto_increment%', 'True', 'False'), "
            "COALESCE((SELECT s.SEQ_IN_INDEX FROM information_schema.STATISTICS s "
            "WHERE BINARY s.TABLE_SCHEMA = c.TABLE_SCHEMA AND BINARY s.TABLE_NAME = c.TABLE_NAME "
            "AND s.INDEX_NAME = 'PRIMARY' AND s.COLUMN_NAME = c.COLUMN_NAME), 0) "
            "FROM information_schema.COLUMNS c JOIN information_schema.TABLES t "
            "ON BINARY t.TABLE_SCHEMA = c.TABLE_SCHEMA AND BINARY t.TABLE_NAME = c.TABLE_NAME "
            "WHERE BINARY t.TABLE_SCHEMA = " +
            QuoteText(db) + " AND t.TABLE_TYPE = 'BASE TABLE'");
        // ROW_NUMBER over ColumnID renumbers each table's stored columns from 1 in insert order.
        // For example, columns id, name and born stored as ColumnIDs 40, 41 and 42 become 1, 2 and
        // 3. They only match ORDINAL_POSITION if they were stored in the server's order. The "t."
        // prefix points the filter at the joined t_Tables.
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT t.TableName, "
                      "ROW_NUMBER() OVER (PARTITION BY c.fk_TableID ORDER BY c.ColumnID), "
                      "c.ColumnName, c.TypeName, c.IsNullable, c.IsPrimaryKey, c.IsIdentity, "
                      "c.PrimaryKeySequence "
                      "FROM t_TableColumns c INNER JOIN t_Tables t ON t.TableID = c.fk_TableID "
                      "WHERE " +
                      run_->parseFilter(db, "t.")),
                  columns);
        // These per-database sums are compared below with counts over whole tables that have no
        // parse or database filter. Any row not found above makes the counts larger.
        tableTotal += tables.size();
        columnTotal += columns.size();
    }
    // Nothing stored outside the databases' own rows (a failed insert would leave key 0).
    EXPECT_EQ(run_->project->rowCount("t_Tables"), static_cast<int>(tableTotal));
    EXPECT_EQ(run_->project->rowCount("t_TableColumns"), static_cast<int>(columnTotal));
}

// The list has case twins (A and a), a quote, a backquote and non-Latin letters. Each must be
// found as a stored table under its exact name, with at least one column.
TEST_F(ExtractedTables, AwkwardNamesAreListedStoredAndHaveTheirColumns) {
    const QStringList awkward = {"A", "a", "B", "it's", "back`tick", "πελάτες", "订单"};
    for (const QString& name : awkward) {
        SCOPED_TRACE(name.toStdString());
        const auto columns = run_->project->storedRows(
            "SELECT c.ColumnName FROM t_TableColumns c INNER JOIN t_Tables t "
            "ON t.TableID = c.fk_TableID WHERE t.TableName = " +
            QuoteText(name) + " AND " + run_->parseFilter("qv_shop", "t."));
        EXPECT_FALSE(columns.isEmpty());
    }
}

// The expected Length is the single number inside the type's parentheses: varchar(30) gives 30 and
// int(10) unsigned gives 10. Types with no such number, such as date and longblob, expect 1. So do
// decimal(10,2) and enum(...), whose parentheses hold more than one number. Nullable and key flags
// are stored as the text True or False.
TEST_F(ExtractedTables, ColumnFlagsAndLengthsFollowTheTypeText) {
    const struct {
        const char* table;
        const char* column;
        const char* typeName;
        int length;
        const char* nullable;
        const char* primaryKey;
    } cases[] = {
        {"column_types", "id", "int(11)", 11, "False", "True"},
        {"column_types", "quantity", "int(10) unsigned", 10, "True", "False"},
        {"column_types", "changed", "timestamp", 1, "True", "False"},
        {"column_types", "name", "varchar(30)", 30, "False", "False"},
        {"column_types", "price", "decimal(10,2)", 1, "True", "False"},
        {"column_types", "state", "enum('new','paid','sent')", 1, "False", "False"},
        {"column_types", "born", "date", 1, "True", "False"},
        {"column_types", "flag", "char(1)", 1, "True", "False"},
        {"column_types", "picture", "longblob", 1, "True", "False"},
        {"column_types", "ratio", "double", 1, "True", "False"},
        {"A", "touched", "timestamp", 1, "False", "False"},
        // A compound primary key marks each of its columns.
        {"order_lines", "order_id", "int(11)", 11, "False", "True"},
        {"order_lines", "line_no", "int(10) unsigned", 10, "False", "True"},
        {"order_lines", "amount", "decimal(10,2)", 1, "False", "False"},
        {"back`tick", "odd`column", "varchar(30)", 30, "True", "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const auto rows = run_->project->storedRows(
            "SELECT c.TypeName, c.Length, c.IsNullable, c.IsPrimaryKey "
            "FROM t_TableColumns c INNER JOIN t_Tables t ON t.TableID = c.fk_TableID "
            "WHERE t.TableName = " +
            QuoteText(c.table) + " AND c.ColumnName = " + QuoteText(c.column) + " AND " +
            run_->parseFilter("qv_shop", "t."));
        // Exactly one row is allowed: a missing column and a column stored twice both fail here.
        // Because this is an ASSERT, rows[0] is never read from an empty result.
        ASSERT_EQ(rows.size(), 1);
        // Joining both sides compares all four fields at once and shows the whole row when they
        // differ.
        EXPECT_EQ(
            testing::JoinRow(rows[0]),
            testing::JoinRow({c.typeName, QString::number(c.length), c.nullable, c.primaryKey}));
    }
}

// Each trigger is compared with its table's name, its event as three True/False flags, the literal
// owner 'owner' and its body text.
TEST_F(ExtractedTables, TriggersAreStoredWithTheirOwnTableOnly) {
    ServerCatalogue server(run_->server);
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT t.TableName, g.TriggerName, g.IsInsert, g.IsUpdate, g.IsDelete, "
                      "g.TriggerOwner, g.TriggerText "
                      "FROM t_Triggers g INNER JOIN t_Tables t ON t.TableID = g.fk_TableID WHERE " +
                      run_->parseFilter(db, "t.")),
                  server.rowSet("SELECT EVENT_OBJECT_TABLE, TRIGGER_NAME, "
                                "IF(EVENT_MANIPULATION = 'INSERT', 'True', 'False'), "
                                "IF(EVENT_MANIPULATION = 'UPDATE', 'True', 'False'), "
                                "IF(EVENT_MANIPULATION = 'DELETE', 'True', 'False'), "
                                "'owner', ACTION_STATEMENT "
                                "FROM information_schema.TRIGGERS WHERE BINARY TRIGGER_SCHEMA = " +
                                QuoteText(db)));
    }

    // A has the one trigger; B, and a, whose name differs from A's only in case, have none.
    const QString onTable =
        "SELECT g.TriggerName FROM t_Triggers g INNER JOIN t_Tables t "
        "ON t.TableID = g.fk_TableID WHERE " +
        run_->parseFilter("qv_shop", "t.") + " AND t.TableName = ";
    // Comparing with a one-element RowSet shows that A has no other trigger. The queries for B and
    // a use the same filter with an exact table name.
    EXPECT_EQ(run_->project->storedRowSet(onTable + "'A'"), RowSet({"a_tidy_label"}));
    EXPECT_TRUE(run_->project->storedRows(onTable + "'B'").isEmpty());
    EXPECT_TRUE(run_->project->storedRows(onTable + "'a'").isEmpty());
    // The server's trigger total over the fixture databases is compared with the unfiltered
    // t_Triggers count. That count also holds triggers stored twice or under any other parse, so
    // either makes it larger.
    int total = 0;
    for (const QString& db : kFixtureDatabases) {
        total += server
                     .rows(
                         "SELECT TRIGGER_NAME FROM information_schema.TRIGGERS "
                         "WHERE BINARY TRIGGER_SCHEMA = " +
                         QuoteText(db))
                     .size();
    }
    EXPECT_EQ(run_->project->rowCount("t_Triggers"), total);
}

}  // namespace
}  // namespace quorvane
