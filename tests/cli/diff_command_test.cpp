// quorvane diff, run as the real executable over a seeded program folder.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "common/parse_seed.h"
#include "common/quorvane_program.h"
#include "common/test_context.h"

namespace quorvane::testing {
namespace {

using CommandRun = ProgramRun;

// Prepends the command name to the arguments and runs the built executable with the test context's
// folder as its program folder. The result carries the exit code and the captured standard output
// and error text.
CommandRun Diff(const TestContext& t, const QStringList& arguments) {
    return RunQuorvane(t.folder(), QStringList{"diff"} + arguments);
}

// Builds a primary-key column. Sequence is its place in the key, so Key("customer_id", 2) makes it
// the key's second column, and identity marks it as generated. The other fields keep SeedColumn's
// defaults.
SeedColumn Key(const QString& name, qint32 sequence, bool identity = false) {
    SeedColumn column{name};
    column.primaryKey = true;
    column.primaryKeySequence = sequence;
    column.identity = identity;
    return column;
}

// Builds a nullable varchar column whose type text carries the length: Text("name", 50) gives type
// "varchar(50)" and length 50, and the diff reports type and length as two separate changes.
// Nullable is the fourth field, the one whose change on Orders.total shows as nullable "no" ->
// "yes".
SeedColumn Text(const QString& name, qint32 length, const QString& description = {}) {
    return {name,       "varchar(" + QString::number(length) + ")", length, true, false, false,
            description};
}

// Project "Shop": two clean parses of database Sales with one change of every kind between
// them, and a newer parse whose extraction failed (empty: compared, it would remove
// everything).
struct ShopParses {
    // The first, clean parse, which is the start of the default comparison.
    qint32 older = 0;
    // A clean parse after the older one; the default comparison ends here rather than at the
    // failed parse.
    qint32 newer = 0;
    // The newest parse, made with two extraction errors and no objects, which a default diff must
    // skip.
    qint32 failed = 0;
};

// Seeds one database row shared by all three parses, then uses useParse to switch between the
// older and newer parse. Each object lands in the parse that is active when it is seeded, so every
// parse gets its own rows and the diff must match objects by name.
ShopParses SeedShop(ParseSeed& seed) {
    ShopParses ids;
    const qint32 sales = seed.database("Sales", seed.connection("srv"));
    ids.older = seed.parseID();
    ids.newer = seed.newerParse();
    ids.failed = seed.newerParse(2, "2024-05-01 09:00:00");

    seed.useParse(ids.older);
    // The older parse describes Customers as "People" and the newer one as "Customers", which
    // prints as a description change.
    qint32 customers = seed.table(sales, "Customers", "People", "PRIMARY");
    const qint32 customerID = seed.column(customers, Key("id", 1, true));
    qint32 name = seed.column(customers, Text("name", 50));
    // The older index covers name alone, and the newer one adds email, giving columns "name" ->
    // "name, email".
    seed.indexColumn(seed.index(customers, "ix_name"), name);
    seed.trigger(customers, {"customers_bi", true, false, false,
                             "BEGIN\n  SET NEW.name = TRIM(NEW.name);\nEND"});
    // Legacy exists only in the older parse and Invoices only in the newer one, so each shows as a
    // single added or removed line with nothing beneath it.
    seed.column(seed.table(sales, "Legacy"), {"id"});
    // The older Orders has id as a non-identity key, customer_id as a plain column, total not
    // nullable, and a note column. The newer one makes id identity, total nullable and customer_id
    // the key's second column, and drops note.
    qint32 orders = seed.table(sales, "Orders", {}, "PRIMARY");
    seed.column(orders, Key("id", 1));
    const qint32 customerColumn = seed.column(orders, {"customer_id"});
    seed.column(orders, {"total", "decimal(10,2)", 10});
    seed.column(orders, Text("note", 200));
    // Links Customers.id to Orders.customer_id as fk_orders_customer through key PRIMARY. The
    // newer parse seeds no relationship, so the foreign key shows as removed.
    seed.relationship(customerID, customerColumn, "PRIMARY", "fk_orders_customer");
    // Triggers orders_bu (older) and orders_ai (newer) differ by name, so one is removed and the
    // other added instead of being compared.
    seed.trigger(orders, {"orders_bu", false, true, false, "BEGIN END"});
    seed.view(sales, "v_old", "SELECT 1");
    // The two v_totals definitions differ in line ends as well as by a WHERE line. The expected
    // output shows only "+ WHERE total > 0", so a change of line ends alone is not reported.
    qint32 totals = seed.view(sales, "v_totals", "SELECT id, total\nFROM Orders");
    seed.viewColumn(totals, {"total", "decimal(10,2)", 10});
    // The newer body of p_report differs only in its line ends, so no definition change is
    // expected for it. Its description and its parameter type do change.
    qint32 report = seed.routine(sales, "p_report", false, "BEGIN\nSELECT 1;\nEND");
    seed.parameter(report, {"month", "int"});
    // tax is seeded with the second routine argument false here and true in the newer parse. The
    // diff shows it as a procedure removed and a function added, not as one changed object.
    seed.routine(sales, "tax", false, "BEGIN END");

    seed.useParse(ids.newer);
    customers = seed.table(sales, "Customers", "Customers", "PRIMARY");
    seed.column(customers, Key("id", 1, true));
    name = seed.column(customers, Text("name", 80, "Full name"));
    const qint32 email = seed.column(customers, Text("email", 100));
    const qint32 index = seed.index(customers, "ix_name");
    seed.indexColumn(index, name);
    seed.indexColumn(index, email);
    seed.trigger(customers, {"customers_bi", true, false, false,
                             "BEGIN\n  SET NEW.name = UPPER(TRIM(NEW.name));\nEND"});
    seed.column(seed.table(sales, "Invoices"), {"id"});
    orders = seed.table(sales, "Orders", {}, "PRIMARY");
    seed.column(orders, Key("id", 1, true));
    const qint32 total = seed.column(orders, {"total", "decimal(10,2)", 10, true});
    seed.column(orders, Key("customer_id", 2));
    seed.indexColumn(seed.index(orders, "ix_total"), total);
    seed.trigger(orders, {"orders_ai", true, false, false, "BEGIN END"});
    seed.view(sales, "v_new", "SELECT 2");
    totals = seed.view(sales, "v_totals", "SELECT id, total\r\nFROM Orders\r\nWHERE total > 0",
                       "Order totals");
    seed.viewColumn(totals, {"total", "decimal(12,2)", 12});
    report = seed.routine(sales, "p_report", false, "BEGIN\r\nSELECT 1;\r\nEND", "Monthly report");
    seed.parameter(report, {"month", "smallint"});
    seed.routine(sales, "tax", true, "BEGIN END");
    return ids;
}

// Exit code 1 means changes were found. The expected lines indent two spaces per level: database,
// then object, then one line per changed field. A definition change is followed by its differing
// lines marked - or +.
TEST(DiffCommand, PrintsOneLinePerChangeGroupedByDatabaseAndObject) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const ShopParses ids = SeedShop(seed);

    const QStringList expected = {
        "database Sales",
        "  table Customers",
        "    description \"People\" -> \"Customers\"",
        "    column email: added",
        "    column name: type \"varchar(50)\" -> \"varchar(80)\"",
        "    column name: length \"50\" -> \"80\"",
        "    column name: description \"\" -> \"Full name\"",
        "    index ix_name: columns \"name\" -> \"name, email\"",
        "    trigger customers_bi: definition changed",
        "      -   SET NEW.name = TRIM(NEW.name);",
        "      +   SET NEW.name = UPPER(TRIM(NEW.name));",
        "  table Invoices: added",
        "  table Legacy: removed",
        "  table Orders",
        "    primary key \"PRIMARY (id)\" -> \"PRIMARY (id, customer_id)\"",
        "    column customer_id: key \"no\" -> \"yes\"",
        "    column customer_id: position \"2\" -> \"3\"",
        "    column id: identity \"no\" -> \"yes\"",
        "    column note: removed",
        "    column total: nullable \"no\" -> \"yes\"",
        "    index ix_total: added",
        "    foreign key fk_orders_customer: removed",
        "    trigger orders_ai: added",
        "    trigger orders_bu: removed",
        "  view v_new: added",
        "  view v_old: removed",
        "  view v_totals",
        "    description \"\" -> \"Order totals\"",
        "    definition changed",
        "      + WHERE total > 0",
        "    column total: type \"decimal(10,2)\" -> \"decimal(12,2)\"",
        "    column total: length \"10\" -> \"12\"",
        "  procedure p_report",
        "    description \"\" -> \"Monthly report\"",
        "    parameter month: type \"int\" -> \"smallint\"",
        "  procedure tax: removed",
        "  function tax: added",
    };
    const CommandRun run = Diff(t, {"Shop"});
    // Standard error names the two clean parses compared, which shows the failed newest parse was
    // passed over.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("comparing parse " + QString::number(ids.older) + " with parse " +
                                 QString::number(ids.newer)))
        << run.err.toStdString();
    const QStringList lines = run.out.split('\n');
    // The output ends with a newline, so splitting it gives one empty element after the expected
    // lines.
    ASSERT_EQ(lines.size(), expected.size() + 1) << run.out.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Puts the expected line into any failure message, so a shifted line is easy to find.
        SCOPED_TRACE(expected[i].toStdString());
        EXPECT_EQ(lines[i], expected[i]);
    }
    EXPECT_EQ(lines.last(), QString());
}

// Finds the child of the given kind and name in a diff node's "children" array. With no match it
// records a non-fatal failure and returns an empty object, so nested lookups such as
// Child(Child(...)) keep running and the checks after them fail instead of the test stopping.
QJsonObject Child(const QJsonObject& parent, const QString& kind, const QString& name) {
    for (const QJsonValue& child : parent["children"].toArray()) {
        if (child["kind"] == kind && child["name"] == name) return child.toObject();
    }
    ADD_FAILURE() << "no " << kind.toStdString() << " " << name.toStdString();
    return {};
}

TEST(DiffCommand, JsonHoldsTheSameChangesAsData) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const ShopParses ids = SeedShop(seed);
    // The same seeded changes in JSON form; the exit code stays 1.
    const CommandRun run = Diff(t, {"Shop", "--format", "json"});
    ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();

    // "from" and "to" each name a parse ID, and "from" also carries that parse's date as ISO text
    // without a time zone.
    EXPECT_EQ(root["from"]["parse"].toInt(), ids.older);
    EXPECT_EQ(root["from"]["date"].toString(), "2024-03-05T14:07:09");
    EXPECT_EQ(root["to"]["parse"].toInt(), ids.newer);
    EXPECT_FALSE(root["equal"].toBool());
    const QJsonArray databases = root["databases"].toArray();
    ASSERT_EQ(databases.size(), 1);
    const QJsonObject sales = databases[0].toObject();
    EXPECT_EQ(sales["status"], "changed");

    // Fields come in the same order as in the text output, so the first field of the name column
    // is its type.
    const QJsonObject name = Child(Child(sales, "table", "Customers"), "column", "name");
    EXPECT_EQ(name["status"], "changed");
    EXPECT_EQ(
        name["fields"][0].toObject(),
        (QJsonObject{{"field", "type"}, {"before", "varchar(50)"}, {"after", "varchar(80)"}}));
    // A removed object is reported by kind, name and status alone, with no children or fields.
    EXPECT_EQ(Child(sales, "table", "Legacy"),
              (QJsonObject{{"kind", "table"}, {"name", "Legacy"}, {"status", "removed"}}));
    const QJsonObject trigger =
        Child(Child(sales, "table", "Customers"), "trigger", "customers_bi");
    EXPECT_EQ(
        trigger["fields"].toArray(),
        (QJsonArray{QJsonObject{
            {"field", "definition"},
            {"lines",
             QJsonArray{QJsonObject{{"change", "removed"},
                                    {"line", 2},
                                    {"text", "  SET NEW.name = TRIM(NEW.name);"}},
                        QJsonObject{{"change", "added"},
                                    {"line", 2},
                                    {"text", "  SET NEW.name = UPPER(TRIM(NEW.name));"}}}}}}));
    // The kind is part of an object's identity, so tax appears as a function that was added.
    EXPECT_EQ(Child(sales, "function", "tax")["status"], "added");
}

TEST(DiffCommand, ExitCodes) {
    TestContext t;
    ParseSeed shop(t.dataStore(), "Shop");
    const ShopParses ids = SeedShop(shop);
    // Two parses of the same objects under new row IDs, one definition with other line ends.
    ParseSeed same(t.dataStore(), "Same");
    // Each pass of the loop seeds the same objects again under the active parse. Every row ID
    // differs between the two parses while the names, keys and relationship match.
    const qint32 stock = same.database("Stock", same.connection("srv"));
    const qint32 sameOlder = same.parseID();
    for (const qint32 parse : {sameOlder, same.newerParse()}) {
        same.useParse(parse);
        const qint32 items = same.table(stock, "Items", {}, "PRIMARY");
        const qint32 id = same.column(items, Key("id", 1));
        const qint32 parent = same.column(items, {"parent_id"});
        same.relationship(id, parent, "PRIMARY", "fk_parent");
        // Only the line ends of the view definition differ, and the case expects "No changes".
        same.view(stock, "v_items", parse == sameOlder ? "SELECT\nid" : "SELECT\r\nid");
    }
    ParseSeed lone(t.dataStore(), "Lone");
    // Lone gets one newer parse with one error, which leaves the parse from its constructor as its
    // only clean one.
    lone.newerParse(1);

    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString out;  // checked only when not null
    };
    // A parse ID well past the few seeded in this test, so no parse row holds it.
    const QString missing = QString::number(ids.failed + 100);
    // Exit code 0 means no changes and 1 means changes. A failed parse asked for by --to is
    // compared with the newest clean parse before it, and since it is empty, it differs. Exit code
    // 2 is a usage or lookup error with empty standard output.
    const Case cases[] = {
        {"equal", {"Same"}, 0, "No changes\n"},
        {"different", {"Shop"}, 1, {}},
        {"a parse with itself",
         {"Shop", "--from", QString::number(ids.newer), "--to", QString::number(ids.newer)},
         0,
         "No changes\n"},
        {"a failed parse asked for", {"Shop", "--to", QString::number(ids.failed)}, 1, {}},
        {"no project name", {}, 2, ""},
        {"unknown format", {"Shop", "--format", "xml"}, 2, ""},
        {"parse ID not a number", {"Shop", "--from", "x"}, 2, ""},
        {"unknown option", {"Shop", "--since", "1"}, 2, ""},
        {"unknown project", {"Nope"}, 2, ""},
        {"missing parse", {"Shop", "--to", missing}, 2, ""},
        {"another project's parse", {"Shop", "--from", QString::number(sameOlder)}, 2, ""},
        {"fewer than two clean parses", {"Lone"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun run = Diff(t, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // A null expected text skips the output check, while an empty non-null text requires empty
        // output.
        if (!c.out.isNull()) {
            EXPECT_EQ(run.out, c.out);
        }
        // Every exit-code-2 error starts with the program's name on standard error.
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.startsWith("quorvane: ")) << run.err.toStdString();
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
