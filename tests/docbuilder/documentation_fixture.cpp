/*
 * Builds a fixed set of three databases, with their tables, columns, triggers, indexes, views and
 * routines, and writes it into a parse through a ParseSeed. DocumentationFixture returns the data
 * as nested FixtureDatabase values. SeedDocumentationFixture walks those values in list order: one
 * connection per distinct server name, then each database, its tables with their columns, triggers
 * and indexes, then its views and routines. While it walks, it collects the IDs of the "shop"
 * tables and columns under "table" and "table.column" keys. It then hands them to
 * SeedTableDetails, which adds what the nested values cannot hold: a foreign key, column details,
 * a check and partitions. A final SQL update runs against the DataStore, so it has to come after
 * the columns are seeded.
 */
#include "documentation_fixture.h"

#include <QHash>

#include "datastore/datastore_class.h"

namespace quorvane::testing {

namespace {

// Turns a UTF-8 literal into a QString; it wraps every Greek and CJK name and text below.
QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Builds the values afresh on each call. SeedDocumentationFixture makes its seed calls in exactly
// the order of these lists.
QList<FixtureDatabase> DocumentationFixture() {
    // Placed first in the customers column list; the orders key columns spell out their own values
    // instead.
    const SeedColumn id{"id", "int(11)", 11, false, true, true, {}, 1};
    // "shop" and "o'reilly|logs" name the same server, so seeding makes one connection for both,
    // and the Greek database gets a second one. Each database lists its tables in name order, e.g.
    // customers, o'clock, orders, prices|old.
    return {
        {"shop",
         "Beta.example",
         "Orders & customers <main>",
         {
             {"customers",
              "People who order <b>things</b>",
              "PRIMARY",
              {id,
               {"name", "varchar(50)", 50, true, false, false, "Full name"},
               {"e-mail <primary>", "varchar(255)", 255, true}},
              {},
              {{"PRIMARY", "Primary key", {"id"}},
               {"ix_name_mail", "", {"name", "e-mail <primary>"}}}},
             {"o'clock", "", "", {{"when", "datetime", 0}, {"what's", "text", 0, true}}, {}, {}},
             {"orders",
              "",
              "PRIMARY",
              {{"order_id", "int(11)", 11, false, true, true, {}, 2},
               {"line", "int(11)", 11, false, true, false, {}, 3},
               {"shop_id", "int(11)", 11, false, true, false, {}, 1},
               {"customer_id", "int(11) unsigned", 11},
               {"total", "decimal(10,2)", 10, true}},
              {{"orders_bi", true, false, false, "BEGIN SET NEW.total = 0; END"},
               {"orders_ad", false, false, true, "DELETE FROM audit WHERE id = OLD.order_id"},
               {"orders_aid", true, false, true, "INSERT INTO audit VALUES (NEW.order_id)"}},
              {{"ix_customer_total", "Plain index on customer & total", {"customer_id", "total"}}}},
             {"prices|old", "", "", {{"sku|code", "varchar(20)", 20, false, true}}, {}, {}},
         },
         {{"big <&> orders",
           "CREATE VIEW `big <&> orders` AS select order_id, total from orders where total > 100",
           "Orders over 100 & more",
           {{"order_id", "int(11)", 11, false, true}, {"total", "decimal(10,2)", 10, true}}}},
         {{"add_order",
           false,
           "CREATE PROCEDURE add_order(IN c INT)\nBEGIN\n\tINSERT INTO orders (customer_id) "
           "VALUES (c); -- a new order\nEND",
           "Adds an order",
           {{"c", "int", "Input", 10}}},
          {"order_total",
           true,
           "CREATE FUNCTION order_total(o INT) RETURNS decimal(10,2)\n/* sums the lines\n   of "
           "one order */\nRETURN (SELECT SUM(total) FROM orders WHERE order_id = o AND total <> "
           "0 AND note = 'a&b {x}\\\\y')",
           "",
           {{"o", "int", "Input", 10}, {"", "decimal", "Return Value", 10.2}}}}},
        {U("Ἀρχεῖο"),
         "alpha.example",
         U("顧客データの保管庫 — archive"),
         {
             {U("Ωmega"),
              U("Τελευταίο"),
              "",
              {{U("α"), "int(11)", 11, false, true}, {U("β"), "varchar(10)", 10, true}},
              {},
              {}},
             {U("顧客"),
              "",
              "",
              {{U("名前"), "varchar(40)", 40, false, false, false, U("氏名")}},
              {{U("顧客_監査"), true, true, false, U("BEGIN SET NEW.名前 = TRIM(NEW.名前); END")}},
              {}},
         },
         {},
         {}},
        {"o'reilly|logs",
         "Beta.example",
         "",
         {},
         {{"recent|entries",
           "CREATE VIEW `recent|entries` AS select now() AS `at`",
           "Entries of the last 'week'",
           {{"at", "datetime", 0}}}},
         {{"purge", false, "CREATE PROCEDURE purge()\nDELETE FROM entries", "", {}}}},
    };
}

namespace {

// A foreign key with rules, column details, a check and a partitioned table, on tables of the
// shop; tableIDs and columnIDs by "table" and "table.column".
void SeedTableDetails(ParseSeed& seed, const QHash<QString, qint32>& tableIDs,
                      const QHash<QString, qint32>& columnIDs) {
    // On a const QHash, operator[] returns the value and gives 0 for a missing key, so every key
    // here must match a fixture table or column name exactly, markup characters included.
    seed.relationship(columnIDs["customers.id"], columnIDs["orders.customer_id"], "PRIMARY",
                      "fk_orders_customer <&>", "CASCADE", "RESTRICT");
    seed.tableCollation(tableIDs["customers"], "utf8mb4_general_ci");
    // These column details hold both a default and a character set and collation that differ from
    // the table's utf8mb4 collation set above.
    seed.columnDetails(columnIDs["customers.name"], {.hasDefault = true,
                                                     .defaultValue = "'anon & <none>'",
                                                     .characterSet = "latin1",
                                                     .collation = "latin1_swedish_ci"});
    // Sets the default flag with no default text, together with a character set and collation.
    seed.columnDetails(
        columnIDs["customers.e-mail <primary>"],
        {.hasDefault = true, .characterSet = "utf8mb4", .collation = "utf8mb4_general_ci"});
    // Marks orders.total as a stored generated column over `line`.
    seed.columnDetails(columnIDs["orders.total"],
                       {.extra = "STORED GENERATED", .generationExpression = "`line` * 2"});
    // orders.line is also the column whose IsNullable the final update in SeedDocumentationFixture
    // clears.
    seed.columnDetails(columnIDs["orders.line"], {.hasDefault = true,
                                                  .defaultValue = "current_timestamp()",
                                                  .extra = "on update current_timestamp()"});
    // The check text holds markup characters, a quoted string and an SQL line comment.
    seed.check(tableIDs["orders"], "total_positive", "`total` >= 0 AND note <> 'a<b' -- sum",
               "Table");
    // Two partitions times two subpartitions make four partition rows on "prices|old". p_2020 gets
    // the value "2020" with subpartitions p_2020sp0 and p_2020sp1. p_rest gets "MAXVALUE" with
    // p_restsp0 and p_restsp1.
    for (const char* partition : {"p_2020", "p_rest"}) {
        // A QString, so that the comparison with "p_2020" and the concatenation with each
        // subpartition name work on text.
        const QString name = partition;
        for (const char* sub : {"sp0", "sp1"}) {
            seed.partition(tableIDs["prices|old"],
                           {name, "RANGE", "year(`from`)", name == "p_2020" ? "2020" : "MAXVALUE",
                            name + sub, "HASH", "`id`"});
        }
    }
}

}  // namespace

void SeedDocumentationFixture(TestContext& t, ParseSeed& seed) {
    // Filled only for the database named "shop", which is the only one that SeedTableDetails
    // refers to.
    QHash<QString, qint32> shopTables, shopColumns;
    // Keyed by server name, so a second database on the same server reuses the first one's
    // connection ID.
    QHash<QString, qint32> connections;
    for (const FixtureDatabase& database : DocumentationFixture()) {
        if (!connections.contains(database.server))
            connections[database.server] = seed.connection(database.server);
        const qint32 db =
            seed.database(database.name, connections[database.server], database.description);
        for (const FixtureTable& table : database.tables) {
            const qint32 tableID =
                seed.table(db, table.name, table.description, table.primaryKeyName);
            // Scoped to one table, so an index column is looked up only among its own table's
            // columns. value() yields 0 for a name that is not listed.
            QHash<QString, qint32> columnIDs;
            for (const SeedColumn& column : table.columns)
                columnIDs[column.name] = seed.column(tableID, column);
            if (database.name == "shop") {
                shopTables[table.name] = tableID;
                // Copies each column ID under "table.column", e.g. "customers.e-mail <primary>".
                for (auto column = columnIDs.cbegin(); column != columnIDs.cend(); ++column)
                    shopColumns[table.name + '.' + column.key()] = column.value();
            }
            for (const SeedTrigger& trigger : table.triggers) seed.trigger(tableID, trigger);
            // Each index is seeded first, then its columns in their listed order, e.g.
            // ix_name_mail gets name, then "e-mail <primary>".
            for (const FixtureIndex& index : table.indexes) {
                const qint32 indexID = seed.index(tableID, index.name, index.description);
                for (const QString& column : index.columns)
                    seed.indexColumn(indexID, columnIDs.value(column));
            }
        }
        // View columns go through viewColumn and are not added to columnIDs, so no index or detail
        // can refer to them.
        for (const FixtureView& view : database.views) {
            const qint32 viewID = seed.view(db, view.name, view.text, view.description);
            for (const SeedColumn& column : view.columns) seed.viewColumn(viewID, column);
        }
        for (const FixtureRoutine& routine : database.routines) {
            const qint32 routineID = seed.routine(db, routine.name, routine.isFunction,
                                                  routine.text, routine.description);
            for (const SeedParameter& parameter : routine.parameters)
                seed.parameter(routineID, parameter);
        }
    }
    // Runs after the loop so that every shop table and column ID is already in the hashes.
    SeedTableDetails(seed, shopTables, shopColumns);
    // A nullable flag that the DataStore holds no value for.
    ConnectedDataStore(t.dataStore())
        .ExecuteSQL("UPDATE t_TableColumns SET IsNullable = NULL WHERE ColumnName = 'line'");
}

}  // namespace quorvane::testing
