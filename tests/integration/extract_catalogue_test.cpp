// Indexes, primary keys, auto-increment columns, comments, column details, checks, partitions
// and foreign-key rules after "Extract Data" over the fixture databases, checked against what
// information_schema lists.

#include <gtest/gtest.h>

#include "integration/fixture_extraction.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::kFixtureDatabases;
using testing::QuoteText;
using testing::RowSet;
using testing::ServerCatalogue;

// The tests compare what the run stored in run_->project with what run_->server lists in
// information_schema; parseFilter(db, alias) gives the condition that keeps one database's stored
// rows, its columns prefixed with the alias, and both sides are rows of text joined by ' | ', so
// the two queries must name their columns in the same order.
class ExtractedCatalogue : public testing::SharedExtractionTest {};

TEST_F(ExtractedCatalogue, EveryIndexIsStoredWithItsColumnsInKeyOrder) {
    ServerCatalogue server(run_->server);
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        // BINARY makes the schema comparison exact in case, so a database whose name differs from
        // a fixture database only in letter case is not counted with it.
        const QString schema = "BINARY s.TABLE_SCHEMA = " + QuoteText(db);
        // Each index has exactly one column at SEQ_IN_INDEX 1, so filtering on it lists every
        // index once while keeping apart same-named indexes on tables that differ only in case.
        EXPECT_EQ(
            run_->project->storedRowSet("SELECT t.TableName, i.IndexName FROM t_TableIndexes i "
                                        "INNER JOIN t_Tables t ON t.TableID = i.fk_TableID WHERE " +
                                        run_->parseFilter(db, "t.")),
            // One row per index: DISTINCT would fold tables A and a together.
            server.rowSet("SELECT s.TABLE_NAME, s.INDEX_NAME "
                          "FROM information_schema.STATISTICS s WHERE s.SEQ_IN_INDEX = 1 AND " +
                          schema));
        // ROW_NUMBER over an index's key columns in rowid order rebuilds their key position from
        // insertion order, so the extraction must insert them in SEQ_IN_INDEX order: an index on
        // (b, a) stored as b then a gives b 1 and a 2, matching the server's rows; the join on
        // c.fk_TableID keeps a column only when it belongs to the index's own table.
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
    // Each description starts with the kind (Primary key, Unique index, Fulltext index or Index),
    // then adds after '; ' a note for each column with a prefix length or descending order, then
    // the index comment; an index with none of these is the kind alone.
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
        // Names are read as UTF-8 so the non-ASCII case matches; an index that was not stored
        // gives an empty set and fails like a wrong text.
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
        // The server side yields 'PRIMARY' for each base table with an index of that name and an
        // empty text otherwise, so a table without a primary key must be stored with an empty key
        // name.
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
    // Joined into one string, the whole order shows in a failure message; columns taken in table
    // order would read warehouse,product,moved and fail.
    EXPECT_EQ(keyOrder.join(",").toStdString(), "product,moved,warehouse");
}

TEST_F(ExtractedCatalogue, CommentsBecomeDescriptions) {
    ServerCatalogue server(run_->server);
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        const QString schema = QuoteText(db);
        // TABLE_TYPE 'BASE TABLE' leaves views out of the listing, so views must not be stored
        // among the tables either.
        EXPECT_EQ(run_->project->storedRowSet("SELECT TableName, TableDescription FROM t_Tables "
                                              "WHERE " +
                                              run_->parseFilter(db)),
                  server.rowSet("SELECT TABLE_NAME, TABLE_COMMENT FROM information_schema.TABLES "
                                "WHERE BINARY TABLE_SCHEMA = " +
                                schema + " AND TABLE_TYPE = 'BASE TABLE'"));
        // information_schema.COLUMNS also lists the columns of views; the join to base tables
        // drops them, since the stored side holds only columns of stored tables.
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
    // Routines whose names begin with 'dt_' are kept out of the server listing, so the equality
    // below also requires that extraction skip them.
    const RowSet listed = server.rowSet(
        "SELECT ROUTINE_NAME, ROUTINE_COMMENT FROM information_schema.ROUTINES WHERE "
        "BINARY ROUTINE_SCHEMA = 'qv_shop' AND LEFT(ROUTINE_NAME, 3) <> 'dt_'");
    EXPECT_EQ(stored, listed);
    // JoinRow builds the ' | '-joined form a row set holds; this routine's comment carries a
    // quote, markup characters and non-ASCII letters, which must come back unaltered.
    EXPECT_EQ(stored.count(testing::JoinRow({"it's_fun", "Adds one: it's <fun> & ünïcode"})), 1u);
}

TEST_F(ExtractedCatalogue, ColumnDetailsTellDefaultsFromNoneAndFromTheTextNull) {
    // HasDefault, DefaultValue (<null> for Null), Extra, GenerationExpression, CharacterSetName,
    // CollationName; no row for a column the server says nothing more of.
    const struct {
        const char* column;
        const char* stored;
    } cases[] = {
        {"id", nullptr},
        {"article", "1 | <null> |  |  |  | "},
        {"status", "1 | 'new' |  |  | utf8mb4 | utf8mb4_general_ci"},
        {"note", "1 | 'NULL' |  |  | utf8mb4 | utf8mb4_general_ci"},
        {"remark", "1 | <null> |  |  | utf8mb4 | utf8mb4_general_ci"},
        {"weight", "1 | (1 + 1) |  |  |  | "},
        {"label", "1 | '' |  |  | latin1 | latin1_swedish_ci"},
        {"changed", "1 | current_timestamp() | on update current_timestamp() |  |  | "},
        {"weight_twice", "0 | <null> | VIRTUAL GENERATED | `weight` * 2 |  | "},
        {"weight_thrice", "0 | <null> | STORED GENERATED | `weight` * 3 |  | "},
        {"quantity", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // coalesce shows a null DefaultValue as '<null>': with HasDefault 1 that is a default of
        // NULL (article, remark), unlike the quoted text 'NULL' (note) or '' (label); the
        // generated columns have HasDefault 0. Literal defaults keep their quotes, while
        // expressions such as (1 + 1) do not. A null case (id, quantity) expects no details row at
        // all.
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT d.HasDefault, coalesce(d.DefaultValue, '<null>'), d.Extra, "
                      "d.GenerationExpression, d.CharacterSetName, d.CollationName "
                      "FROM (t_TableColumnDetails d INNER JOIN t_TableColumns c "
                      "ON c.ColumnID = d.fk_ColumnID) INNER JOIN t_Tables t "
                      "ON t.TableID = c.fk_TableID WHERE t.TableName = 'deliveries' "
                      "AND c.ColumnName = " +
                      QuoteText(c.column) + " AND " + run_->parseFilter("qv_shop", "t.")),
                  c.stored ? RowSet({c.stored}) : RowSet());
    }
}

TEST_F(ExtractedCatalogue, CollationsChecksPartitionsAndForeignKeyRulesAreStoredAsListed) {
    ServerCatalogue server(run_->server);
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        const QString schema = QuoteText(db);
        const QString stored = run_->parseFilter(db, "t.");
        // Each kind pairs a stored query, filtered to this database through the alias t, with the
        // server listing it must equal. PARTITION_NAME IS NOT NULL drops the single row the server
        // lists for an unpartitioned table. The stored foreign-key side takes DISTINCT because
        // relationships are joined per key column, and the server side keeps only keys whose
        // referenced table lies in the same database.
        const struct {
            const char* what;
            QString stored;
            QString listed;
        } kinds[] = {
            {"table collations",
             "SELECT t.TableName, t.TableCollation FROM t_Tables t WHERE " + stored,
             "SELECT TABLE_NAME, TABLE_COLLATION FROM information_schema.TABLES WHERE BINARY "
             "TABLE_SCHEMA = " +
                 schema + " AND TABLE_TYPE = 'BASE TABLE'"},
            {"column collations",
             "SELECT t.TableName, c.ColumnName, d.CharacterSetName, d.CollationName "
             "FROM (t_TableColumnDetails d INNER JOIN t_TableColumns c "
             "ON c.ColumnID = d.fk_ColumnID) INNER JOIN t_Tables t ON t.TableID = c.fk_TableID "
             "WHERE d.CollationName IS NOT NULL AND " +
                 stored,
             "SELECT c.TABLE_NAME, c.COLUMN_NAME, c.CHARACTER_SET_NAME, c.COLLATION_NAME "
             "FROM information_schema.COLUMNS c JOIN information_schema.TABLES t "
             "ON BINARY t.TABLE_SCHEMA = c.TABLE_SCHEMA AND BINARY t.TABLE_NAME = c.TABLE_NAME "
             "WHERE BINARY t.TABLE_SCHEMA = " +
                 schema + " AND t.TABLE_TYPE = 'BASE TABLE' AND c.COLLATION_NAME IS NOT NULL"},
            {"checks",
             "SELECT t.TableName, k.CheckName, k.CheckLevel, k.CheckClause FROM t_TableChecks k "
             "INNER JOIN t_Tables t ON t.TableID = k.fk_TableID WHERE " +
                 stored,
             "SELECT TABLE_NAME, CONSTRAINT_NAME, LEVEL, CHECK_CLAUSE FROM "
             "information_schema.CHECK_CONSTRAINTS WHERE BINARY CONSTRAINT_SCHEMA = " +
                 schema},
            {"partitions",
             "SELECT t.TableName, p.PartitionName, p.SubpartitionName, p.PartitionMethod, "
             "p.SubpartitionMethod, p.PartitionExpression, p.SubpartitionExpression, "
             "p.PartitionDescription FROM t_TablePartitions p "
             "INNER JOIN t_Tables t ON t.TableID = p.fk_TableID WHERE " +
                 stored,
             "SELECT TABLE_NAME, PARTITION_NAME, SUBPARTITION_NAME, PARTITION_METHOD, "
             "SUBPARTITION_METHOD, PARTITION_EXPRESSION, SUBPARTITION_EXPRESSION, "
             "PARTITION_DESCRIPTION FROM information_schema.PARTITIONS WHERE BINARY "
             "TABLE_SCHEMA = " +
                 schema + " AND PARTITION_NAME IS NOT NULL"},
            {"foreign key rules",
             "SELECT DISTINCT t.TableName, r.ForeignKeyName, r.DeleteRule, r.UpdateRule "
             "FROM (t_TableRelationships r INNER JOIN t_TableColumns c "
             "ON c.ColumnID = r.fk_ForeignKeyColumnID) INNER JOIN t_Tables t "
             "ON t.TableID = c.fk_TableID WHERE " +
                 stored,
             "SELECT TABLE_NAME, CONSTRAINT_NAME, DELETE_RULE, UPDATE_RULE FROM "
             "information_schema.REFERENTIAL_CONSTRAINTS WHERE BINARY CONSTRAINT_SCHEMA = " +
                 schema + " AND BINARY UNIQUE_CONSTRAINT_SCHEMA = " + schema},
        };
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.what);
            // The nested traces name both the database and the kind on failure.
            EXPECT_EQ(run_->project->storedRowSet(kind.stored), server.rowSet(kind.listed));
        }
    }
    // The cases the fixture is there for.
    const RowSet checks = server.rowSet(
        "SELECT TABLE_NAME, CONSTRAINT_NAME, LEVEL, CHECK_CLAUSE FROM "
        "information_schema.CHECK_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = 'qv_shop'");
    // These check the server's listing itself, so the comparisons above are known to cover both a
    // column-level and a table-level check.
    EXPECT_EQ(checks.count("deliveries | quantity | Column | `quantity` > 0"), 1u);
    EXPECT_EQ(checks.count("deliveries | weight_below_ton | Table | `weight` < 1000"), 1u);
    // Four rows for move_log mean its partitions are subpartitioned, so subpartition names,
    // methods and expressions are compared too.
    EXPECT_EQ(server
                  .rowSet("SELECT SUBPARTITION_NAME FROM information_schema.PARTITIONS "
                          "WHERE TABLE_SCHEMA = 'qv_shop' AND TABLE_NAME = 'move_log'")
                  .size(),
              4u);
    // A key whose delete and update rules differ shows each rule is stored in its own field and
    // not swapped.
    EXPECT_EQ(run_->project->storedRowSet(
                  "SELECT DISTINCT r.DeleteRule, r.UpdateRule FROM t_TableRelationships r "
                  "WHERE r.ForeignKeyName = 'delivered_article'"),
              RowSet({"CASCADE | RESTRICT"}));
}

TEST_F(ExtractedCatalogue, EachKindIsReadOncePerDatabaseAndNeverWhileCounting) {
    // Holds the statements the log records, one per entry, which filter then searches as
    // substrings.
    const QStringList sent = testing::SentStatements(run_->log);
    for (const char* kind : {"FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ",
                             "FROM information_schema.TABLES WHERE TABLE_SCHEMA = ",
                             "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ",
                             "FROM information_schema.CHECK_CONSTRAINTS WHERE CONSTRAINT_SCHEMA",
                             "FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = "}) {
        // Each listing names its schema in the statement, so one match per fixture database means
        // the view was read neither twice nor once per table.
        SCOPED_TRACE(kind);
        // Every fixture database has tables, and each is extracted once.
        EXPECT_EQ(sent.filter(QString::fromUtf8(kind)).size(), kFixtureDatabases.size());
    }
    // Only the database with a partitioned table asks for partitions; only those with foreign
    // keys ask for their rules.
    EXPECT_EQ(sent.filter("FROM information_schema.PARTITIONS WHERE TABLE_SCHEMA = 'qv_shop' "
                          "AND TABLE_NAME IN ('move_log')")
                  .size(),
              1);
    // No other statement touches the partitions view, so a database without partitioned tables
    // sends none.
    EXPECT_EQ(sent.filter("information_schema.PARTITIONS").size(), 1);
    // Two fixture databases hold foreign keys, hence two reads of their rules.
    EXPECT_EQ(
        sent.filter("FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = ")
            .size(),
        2);
    // Each statement reads one view: joined, the server would read every database's tables.
    for (const QString& statement : sent)
        EXPECT_LE(statement.count("information_schema."), 1) << statement.toStdString();
    // The counting pass comes first and sends its listings only.
    const qsizetype countingEnd = run_->log.lastIndexOf("**Object counting completed");
    // lastIndexOf gives -1 when the marker is absent; requiring more than 0 also rejects a log
    // that starts with it, which would leave no counting part to check.
    ASSERT_GT(countingEnd, 0);
    // left(countingEnd) is the log before the marker, where no statement may name
    // information_schema.
    EXPECT_TRUE(testing::SentStatements(run_->log.left(countingEnd))
                    .filter("information_schema")
                    .isEmpty());
}

TEST(ExtractCatalogueSettings, WithoutDescriptionsNoCommentIsStored) {
    const auto login = testing::TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    // Everything else stays documented; only table and column descriptions are turned off, which
    // also empties routine descriptions, as checked below.
    ProjectSettings settings = testing::EverythingDocumented();
    settings.DocumentTableColumnDescriptions = false;
    testing::ExtractionProject project(*login, {"qv_shop"}, settings);
    const RunOutcome outcome = project.extract();
    ASSERT_GT(outcome.parseID, 0);
    // A parse ID alone is not enough: succeeded() must hold, and the errors are printed when it
    // does not.
    EXPECT_TRUE(outcome.succeeded()) << outcome.errors.join("\n").toStdString();

    // The table and column listings are still read, once each, for collations and column
    // details.
    const QStringList sent = testing::SentStatements(project.logText());
    // Only one database is extracted, so each listing is read once; leaving 'FROM ' out of the
    // search also catches any other statement over the same view with that filter.
    EXPECT_EQ(sent.filter("information_schema.TABLES WHERE TABLE_SCHEMA").size(), 1);
    EXPECT_EQ(sent.filter("information_schema.COLUMNS WHERE TABLE_SCHEMA").size(), 1);
    // UNION folds the three description columns into their distinct values, so a single empty text
    // means every stored description is that empty text and at least one table, column or routine
    // was stored.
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
