#include "catalogue/parse_diff.h"

#include <gtest/gtest.h>

#include "catalogue/parse_diff_format.h"

namespace quorvane::catalogue {
namespace {

Parse OneTable(Table table) {
    Database database{1, "Sales"};
    database.tables.push_back(std::move(table));
    Parse parse;
    parse.databases.push_back(std::move(database));
    return parse;
}

Table WithColumns(const QStringList& names) {
    Table table{1, "Orders"};
    for (const QString& name : names) table.columns.push_back({0, name, "int(11)", 11});
    return table;
}

Parse OneRoutine(const QStringList& parameterTypes) {
    Routine routine{1, "tax", Routine::Kind::Function};
    for (const QString& type : parameterTypes) routine.parameters.push_back({"", type, "Input"});
    Database database{1, "Sales"};
    database.routines.push_back(routine);
    Parse parse;
    parse.databases.push_back(std::move(database));
    return parse;
}

Parse Events(const std::vector<Event>& events) {
    Database database{1, "Sales"};
    database.events = events;
    Parse parse;
    parse.databases.push_back(std::move(database));
    return parse;
}

const Event kPurge{
    1,         "purge",        "root@localhost", "EVERY 1 DAY STARTS '2024-01-01 00:00:00'",
    "ENABLED", "NOT PRESERVE", "nightly",        "BEGIN\nDELETE FROM t;\nEND"};

Event Changed(void (*change)(Event&)) {
    Event event = kPurge;
    change(event);
    return event;
}

// Cases the stored fixture cannot hold: what the DataStore keeps no rows for, and orders.
TEST(ParseDiff, ComparesWhatTheModelHolds) {
    Table checked = WithColumns({"id"});
    checked.checks.push_back({"ck_id", "id > 0"});
    Table rechecked = WithColumns({"id"});
    rechecked.checks.push_back({"ck_id", "id >= 0"});

    struct Case {
        const char* name;
        Parse from;
        Parse to;
        QString text;
    };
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
        {"an event added", Events({}), Events({kPurge}), "database Sales\n  event purge: added\n"},
        {"an event removed", Events({kPurge}), Events({}),
         "database Sales\n  event purge: removed\n"},
        {"an event's schedule", Events({kPurge}),
         Events({Changed([](Event& e) { e.schedule = "AT '2030-01-01 00:00:00'"; })}),
         "database Sales\n  event purge\n    schedule \"EVERY 1 DAY STARTS '2024-01-01 "
         "00:00:00'\" -> \"AT '2030-01-01 00:00:00'\"\n"},
        {"an event's status, completion and comment", Events({kPurge}),
         Events({Changed([](Event& e) {
             e.status = "DISABLED";
             e.onCompletion = "PRESERVE";
             e.comment = "weekly";
         })}),
         "database Sales\n  event purge\n    status \"ENABLED\" -> \"DISABLED\"\n    on completion "
         "\"NOT PRESERVE\" -> \"PRESERVE\"\n    comment \"nightly\" -> \"weekly\"\n"},
        {"an event's body", Events({kPurge}),
         Events({Changed([](Event& e) { e.text = "BEGIN\nDELETE FROM u;\nEND"; })}),
         "database Sales\n  event purge\n    definition changed\n      - DELETE FROM t;\n      + "
         "DELETE FROM u;\n"},
        {"events are matched by name", Events({kPurge}),
         Events({Changed([](Event& e) { e.name = "Purge"; })}),
         "database Sales\n  event Purge: added\n  event purge: removed\n"},
        {"equal", OneTable(checked), OneTable(checked), "No changes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DiffText(CompareParses(c.from, c.to)).toStdString(), c.text.toStdString());
    }
}

}  // namespace
}  // namespace quorvane::catalogue
