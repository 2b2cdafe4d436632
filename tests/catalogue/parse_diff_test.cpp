/*
 * Checks CompareParses together with the text DiffText makes of its result, on small parses built
 * by the helpers. Each helper wraps one object in database 1, "Sales", so every expected report
 * starts with that database. Below it come the table or routine and then one indented line for
 * each changed member, giving old and new values in quotes. The report is "No changes" when the
 * two parses are equal.
 */
#include "catalogue/parse_diff.h"

#include <gtest/gtest.h>

#include "catalogue/parse_diff_format.h"

namespace quorvane::catalogue {
namespace {

// Database 1, "Sales", is the name every expected report starts with.
Parse OneTable(Table table) {
    Database database{1, "Sales"};
    database.tables.push_back(std::move(table));
    Parse parse;
    parse.databases.push_back(std::move(database));
    return parse;
}

Table WithColumns(const QStringList& names) {
    Table table{1, "Orders"};
    // Every column gets the same type and width, so two tables built here differ only in the names
    // and the order of their columns.
    for (const QString& name : names) table.columns.push_back({0, name, "int(11)", 11});
    return table;
}

Parse OneRoutine(const QStringList& parameterTypes) {
    Routine routine{1, "tax", Routine::Kind::Function};
    // Every parameter is unnamed and an input, so parameters can be told apart only by their place
    // and type.
    for (const QString& type : parameterTypes) routine.parameters.push_back({"", type, "Input"});
    Database database{1, "Sales"};
    database.routines.push_back(routine);
    Parse parse;
    parse.databases.push_back(std::move(database));
    return parse;
}

// Customers and Orders, whose customer_id references Customers.id with the rules given.
Parse WithForeignKey(const QString& deleteRule, const QString& updateRule) {
    Table customers{1, "Customers"};
    customers.columns.push_back({10, "id", "int(11)", 11});
    Table orders{2, "Orders"};
    orders.columns.push_back({20, "customer_id", "int(11)", 11});
    // The 20 and the 10 repeat the values given first to customer_id and to id. Only the two rule
    // texts vary between calls.
    orders.relationships.push_back({"fk_customer", "PRIMARY", 20, 10, 1, deleteRule, updateRule});
    // Customers is placed through OneTable, then Orders is added, so Orders is the database's
    // second table.
    Parse parse = OneTable(std::move(customers));
    parse.databases[0].tables.push_back(std::move(orders));
    return parse;
}

Parse WithColumnDetails(const ColumnDetails& details) {
    Table table = WithColumns({"id"});
    table.columns[0].details = details;
    return OneTable(std::move(table));
}

Parse PartitionedBy(const QString& method, const std::vector<Partition>& partitions) {
    Table table = WithColumns({"id"});
    // Only the partition list varies between calls. The method is passed in, and the expression is
    // always `id`.
    table.partitioning = {method, "`id`", {}, {}, partitions};
    return OneTable(std::move(table));
}

// Cases the stored fixture cannot hold: what the DataStore keeps no rows for, and orders.
TEST(ParseDiff, ComparesWhatTheModelHolds) {
    Table checked = WithColumns({"id"});
    checked.checks.push_back({"ck_id", "id > 0"});
    // The check keeps its name ck_id, so it is matched by name and its clause is reported as
    // changed.
    Table rechecked = WithColumns({"id"});
    rechecked.checks.push_back({"ck_id", "id >= 0"});

    struct Case {
        const char* name;
        Parse from;
        Parse to;
        // The expected report, compared as one exact text, indentation and line ends included.
        QString text;
    };
    // When x is added first, a, b and c are each one place later but no position line appears.
    // When a moves from 1 to 3, b and c also change places, yet only a is reported. "ID" and "id"
    // are different columns, and the report lists the added ID before the removed id. The second
    // unnamed parameter is reported with an empty name. A Null default differs from no default
    // (shown as "") and from the quoted text 'NULL'.
    const Case cases[] = {
        {"a column added first moves no other column", OneTable(WithColumns({"a", "b", "c"})),
         OneTable(WithColumns({"x", "a", "b", "c"})),
         "database Sales\n  table Orders\n    column x: added\n"},
        {"a column moved", OneTable(WithColumns({"a", "b", "c"})),
         OneTable(WithColumns({"b", "c", "a"})),
         "database Sales\n  table Orders\n    column a: position \"1\" -> \"3\"\n"},
        {"a check clause", OneTable(checked), OneTable(rechecked),
         "database Sales\n  table Orders\n    check ck_id: clause \"id > 0\" -> \"id >= 0\"\n"},
        {"names are matched exactly", OneTable(WithColumns({"id"})), OneTable(WithColumns({"ID"})),
         "database Sales\n  table Orders\n    column ID: added\n    column id: removed\n"},
        {"unnamed parameters are matched in turn", OneRoutine({"int", "int"}),
         OneRoutine({"int", "bigint"}),
         "database Sales\n  function tax\n    parameter : type \"int\" -> \"bigint\"\n"},
        {"a foreign key's rules", WithForeignKey("CASCADE", "RESTRICT"),
         WithForeignKey("SET NULL", "RESTRICT"),
         "database Sales\n  table Orders\n    foreign key fk_customer: on delete \"CASCADE\" -> "
         "\"SET NULL\"\n"},
        {"a Null default is not no default", WithColumnDetails({}),
         WithColumnDetails({.defaultKind = ColumnDetails::Default::Null}),
         "database Sales\n  table Orders\n    column id: default \"\" -> \"NULL\"\n"},
        {"a Null default is not the text NULL",
         WithColumnDetails({.defaultKind = ColumnDetails::Default::Null}),
         WithColumnDetails(
             {.defaultKind = ColumnDetails::Default::Value, .defaultValue = "'NULL'"}),
         "database Sales\n  table Orders\n    column id: default \"NULL\" -> \"'NULL'\"\n"},
        {"extra attributes and collation",
         WithColumnDetails({.extra = "VIRTUAL GENERATED", .collation = "latin1_swedish_ci"}),
         WithColumnDetails({.extra = "STORED GENERATED", .collation = "utf8mb4_bin"}),
         "database Sales\n  table Orders\n    column id: extra \"VIRTUAL GENERATED\" -> "
         "\"STORED GENERATED\"\n    column id: collation \"latin1_swedish_ci\" -> "
         "\"utf8mb4_bin\"\n"},
        {"a partition added", PartitionedBy("RANGE", {{"p0", "10", {}}}),
         PartitionedBy("RANGE", {{"p0", "10", {}}, {"p1", "MAXVALUE", {}}}),
         "database Sales\n  table Orders\n    partitioning changed\n      + p1: MAXVALUE\n"},
        {"equal", OneTable(checked), OneTable(checked), "No changes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string, so a failing case prints both reports readably.
        EXPECT_EQ(DiffText(CompareParses(c.from, c.to)).toStdString(), c.text.toStdString());
    }
}

}  // namespace
}  // namespace quorvane::catalogue
