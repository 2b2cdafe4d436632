// Loading one parse from the DataStore into the catalogue model.
#include <gtest/gtest.h>

#include <QStringList>

#include "catalogue/orders.h"
#include "common/parse_seed.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"
#include "datastore/parse_loader.h"
#include "support/report_error.h"

namespace quorvane::testing {
namespace {

using catalogue::Database;
using catalogue::Routine;

// One error context passed with every load in this file.
const ErrorContext kWhere{"DocBuilderClass", "BuildDocumentation", "", "", ""};

// Opens a new connected DataStoreClass on each call, so every load reads what is stored at that
// moment; the depth defaults to everything.
catalogue::Parse Load(TestContext& t, qint32 parseID, ParseDepth depth = ParseDepth::Everything) {
    DataStoreClass dataStore = ConnectedDataStore(t.dataStore());
    return LoadParse(t.reporter(), dataStore, parseID, kWhere, depth);
}

// Names of a model list, in the list's own order.
template <typename Object>
QStringList Names(const std::vector<Object>& objects) {
    QStringList names;
    for (const Object& object : objects) names << object.name;
    return names;
}

// The same for lists of pointers, as DatabasesByServer returns them.
template <typename Object>
QStringList Names(const std::vector<const Object*>& objects) {
    QStringList names;
    for (const Object* object : objects) names << object->name;
    return names;
}

// Reads a literal as UTF-8, for names in Greek, CJK and other non-ASCII text.
QString U(const char* text) { return QString::fromUtf8(text); }

// One row of every kind, with names and texts holding quotes, pipes, angle brackets, ampersands,
// line breaks and non-ASCII characters; each must come back unchanged, with no escaping or
// splitting on the way.
TEST(ParseLoader, EveryKindOfRowWithItsNamesAndTextsAsStored) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 connection = seed.connection("db.example");
    const qint32 db = seed.database(U("Ἀρχεῖο"), connection, U("顧客 & <archive>"));
    const qint32 customers = seed.table(db, "o'clock|<&>", U("Kunden — ümlaut"), "PRIMARY");
    // Fields in the order the checks below read them: name, type, length, nullable, primary key,
    // identity, description.
    const qint32 id = seed.column(
        customers, {U("名前"), "int(11) unsigned", 11, false, true, true, "key\r\nline two"});
    const qint32 other = seed.column(customers, {"e|mail", "varchar(255)", 255, true});
    const qint32 orders = seed.table(db, "orders");
    const qint32 reference = seed.column(orders, {"customer", "int(11)", 0});
    // Primary-key column first, then the referencing column, then the primary key's name and the
    // foreign key's name.
    seed.relationship(id, reference, "PRIMARY", "fk_order's customer");
    const qint32 index = seed.index(customers, "ix|both", "two columns");
    // The second column is added to the index first; the loaded index keeps this order.
    seed.indexColumn(index, other);
    seed.indexColumn(index, id);
    const qint32 trigger =
        seed.trigger(customers, {"trg'<&>", true, false, true, "BEGIN\n  SET @x = 'a|b';\nEND"});
    const qint32 view =
        seed.view(db, U("Ωview"), "CREATE VIEW `v` AS select 1 AS `x` -- ☺", "it's a view");
    const qint32 viewColumn = seed.viewColumn(view, {"x", "bigint(1)", 1, true, true});
    const qint32 function =
        seed.routine(db, "f|n", true, "CREATE FUNCTION `f|n`() RETURNS int RETURN 1", "fun");
    // Name, type, direction, length and description; an empty name and a fractional length of 10.2
    // must both survive.
    seed.parameter(function, {"", "decimal", "Return Value", 10.2, "result"});
    seed.parameter(function, {"p'1", "int", "Input", 10});
    const qint32 procedure = seed.routine(db, "p", false);

    const catalogue::Parse parse = Load(t, seed.parseID());
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();
    EXPECT_EQ(parse.id, seed.parseID());
    EXPECT_EQ(parse.projectID, seed.projectID());
    EXPECT_EQ(parse.projectName, "Shop");
    // The parse's date is compared down to the second.
    EXPECT_EQ(parse.date, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

    ASSERT_EQ(parse.databases.size(), 1u);
    const Database& database = parse.databases[0];
    EXPECT_EQ(database.id, db);
    EXPECT_EQ(database.name, U("Ἀρχεῖο"));
    EXPECT_EQ(database.description, U("顧客 & <archive>"));
    EXPECT_EQ(database.connectionID, connection);
    // The server is set because the connection row still exists; the next test deletes one to see
    // it missing.
    EXPECT_EQ(database.server, std::optional<QString>("db.example"));

    ASSERT_EQ(database.tables.size(), 2u);
    const catalogue::Table& table = database.tables[0];
    EXPECT_EQ(table.id, customers);
    EXPECT_EQ(table.name, "o'clock|<&>");
    EXPECT_EQ(table.description, U("Kunden — ümlaut"));
    EXPECT_EQ(table.primaryKeyName, "PRIMARY");
    ASSERT_EQ(table.columns.size(), 2u);
    const catalogue::Column& key = table.columns[0];
    EXPECT_EQ(key.id, id);
    EXPECT_EQ(key.name, U("名前"));
    EXPECT_EQ(key.type, "int(11) unsigned");
    EXPECT_EQ(key.length, 11);
    EXPECT_EQ(key.nullable, false);
    EXPECT_TRUE(key.primaryKey);
    EXPECT_TRUE(key.identity);
    // The description's CR LF line break comes back as stored.
    EXPECT_EQ(key.description, "key\r\nline two");
    EXPECT_EQ(table.columns[1].nullable, true);
    EXPECT_FALSE(table.columns[1].primaryKey);
    EXPECT_FALSE(table.columns[1].identity);

    ASSERT_EQ(table.triggers.size(), 1u);
    EXPECT_EQ(table.triggers[0].id, trigger);
    EXPECT_EQ(table.triggers[0].name, "trg'<&>");
    EXPECT_TRUE(table.triggers[0].onInsert);
    EXPECT_FALSE(table.triggers[0].onUpdate);
    EXPECT_TRUE(table.triggers[0].onDelete);
    EXPECT_EQ(table.triggers[0].text, "BEGIN\n  SET @x = 'a|b';\nEND");

    ASSERT_EQ(table.indexes.size(), 1u);
    EXPECT_EQ(table.indexes[0].id, index);
    EXPECT_EQ(table.indexes[0].name, "ix|both");
    EXPECT_EQ(table.indexes[0].description, "two columns");
    ASSERT_EQ(table.indexes[0].columns.size(), 2u);
    EXPECT_EQ(table.indexes[0].columns[0].columnID, other);
    EXPECT_EQ(table.indexes[0].columns[0].columnName, "e|mail");
    EXPECT_EQ(table.indexes[0].columns[1].tableID, customers);
    // The customers table is only referenced, so it holds no relationship itself.
    EXPECT_TRUE(table.relationships.empty());

    // The relationship belongs to the referencing table and knows the referenced one.
    const catalogue::Table& referencing = database.tables[1];
    ASSERT_EQ(referencing.relationships.size(), 1u);
    EXPECT_EQ(referencing.relationships[0].foreignKeyName, "fk_order's customer");
    EXPECT_EQ(referencing.relationships[0].primaryKeyName, "PRIMARY");
    EXPECT_EQ(referencing.relationships[0].foreignKeyColumnID, reference);
    EXPECT_EQ(referencing.relationships[0].primaryKeyColumnID, id);
    EXPECT_EQ(referencing.relationships[0].primaryKeyTableID, customers);
    // A stored length of 0 is kept as 0.
    EXPECT_EQ(referencing.columns[0].length, 0);

    ASSERT_EQ(database.views.size(), 1u);
    EXPECT_EQ(database.views[0].id, view);
    EXPECT_EQ(database.views[0].name, U("Ωview"));
    EXPECT_EQ(database.views[0].description, "it's a view");
    EXPECT_EQ(database.views[0].text, U("CREATE VIEW `v` AS select 1 AS `x` -- ☺"));
    ASSERT_EQ(database.views[0].columns.size(), 1u);
    const catalogue::ViewColumn& column = database.views[0].columns[0];
    EXPECT_EQ(column.id, viewColumn);
    EXPECT_EQ(column.name, "x");
    EXPECT_EQ(column.type, "bigint(1)");
    EXPECT_EQ(column.length, 1);
    EXPECT_EQ(column.nullable, true);
    EXPECT_TRUE(column.primaryKey);

    // The flag given to seed.routine decides the kind: true makes a function, false a procedure.
    ASSERT_EQ(database.routines.size(), 2u);
    const Routine& f = database.routines[0];
    EXPECT_EQ(f.id, function);
    EXPECT_EQ(f.name, "f|n");
    EXPECT_EQ(f.kind, Routine::Kind::Function);
    EXPECT_EQ(f.description, "fun");
    EXPECT_EQ(f.text, "CREATE FUNCTION `f|n`() RETURNS int RETURN 1");
    ASSERT_EQ(f.parameters.size(), 2u);
    EXPECT_EQ(f.parameters[0].name, "");
    EXPECT_EQ(f.parameters[0].type, "decimal");
    EXPECT_EQ(f.parameters[0].direction, "Return Value");
    EXPECT_DOUBLE_EQ(f.parameters[0].length, 10.2);
    EXPECT_EQ(f.parameters[0].description, "result");
    EXPECT_EQ(f.parameters[1].name, "p'1");
    EXPECT_EQ(database.routines[1].id, procedure);
    EXPECT_EQ(database.routines[1].kind, Routine::Kind::Procedure);
}

// Two parses of one project plus a second project share the file; loading the first parse must
// pick only its own tables and the databases its project lists, leaving out the other project's
// database and the table seeded under it.
TEST(ParseLoader, OnlyTheParseAndTheDatabasesItsProjectLists) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 first = seed.parseID();
    const qint32 gone = seed.connection("gone.example");
    const qint32 kept = seed.database("kept", seed.connection("db.example"));
    // Its connection is deleted below, so this database keeps a connection ID with no row behind
    // it.
    const qint32 orphan = seed.database("orphan", gone);
    seed.table(kept, "this parse");
    const qint32 newer = seed.newerParse();
    ParseSeed otherProject(t.dataStore(), "Other");
    const qint32 foreign = otherProject.database("foreign", otherProject.connection("x"));
    otherProject.table(foreign, "other project");
    // A table stored under a database the project no longer lists.
    seed.table(foreign, "homeless");
    // From here on the seed writes into the newer parse.
    seed.useParse(newer);
    seed.table(kept, "newer parse");
    // Deleting the row directly leaves the orphan database pointing at no connection.
    ConnectedDataStore(t.dataStore())
        .ExecuteSQL("DELETE FROM t_Connections WHERE ConnectionID = " + QString::number(gone));

    const catalogue::Parse parse = Load(t, first);
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();
    // kept and orphan; the foreign database is not listed.
    ASSERT_EQ(parse.databases.size(), 2u);
    EXPECT_EQ(Names(parse.databases[0].tables), QStringList{"this parse"});
    // The database whose connection is gone is the project's all the same, without a server.
    EXPECT_EQ(parse.databases[1].id, orphan);
    EXPECT_FALSE(parse.databases[1].server.has_value());
    // A database without a server is left out when listing by server.
    EXPECT_EQ(Names(catalogue::DatabasesByServer(parse)), QStringList{"kept"});

    // The newer parse loads its own table and its own date.
    EXPECT_EQ(Names(Load(t, newer).databases[0].tables), QStringList{"newer parse"});
    EXPECT_EQ(Load(t, newer).date, QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
}

// For an ID with no parse row the ID is still returned, the date stays invalid, no databases load,
// and the error quotes the empty value it could not read.
TEST(ParseLoader, AParseThatIsNotThereIsReportedAndLoadsEmpty) {
    TestContext t;
    t.startLog();
    const catalogue::Parse parse = Load(t, 42);
    EXPECT_EQ(parse.id, 42);
    EXPECT_FALSE(parse.date.isValid());
    EXPECT_TRUE(parse.databases.empty());
    EXPECT_TRUE(t.display().errorsBox.contains("The date of parse 42 cannot be read: ''"))
        << t.display().errorsBox.toStdString();
}

// Extraction writes tables, columns and triggers in the order the server lists them; the model
// keeps that order, where a plain SELECT of the DataStore would follow its name indexes.
TEST(ParseLoader, ListsKeepTheOrderTheRowsWereWrittenIn) {
    // Connections, databases, tables and the rest are written out of name order, with mixed case
    // such as Mid and Mc, so neither a case-sensitive nor a case-insensitive sort would give the
    // written order.
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 second = seed.connection("b");
    const qint32 first = seed.connection("a");
    const qint32 dbZ = seed.database("z", second);
    const qint32 dbA = seed.database("a", first);
    const qint32 zeta = seed.table(dbZ, "zeta");
    const qint32 alpha = seed.table(dbZ, "alpha");
    seed.table(dbZ, "Mid");
    seed.column(zeta, {"zc"});
    seed.column(zeta, {"ac"});
    seed.column(zeta, {"Mc"});
    seed.trigger(zeta, "z1");
    seed.trigger(alpha, "a1");
    seed.trigger(zeta, "b1");
    seed.view(dbZ, "v2");
    seed.view(dbZ, "v1");
    seed.routine(dbZ, "r2", true);
    seed.routine(dbZ, "r1", false);
    seed.table(dbA, "only");

    const catalogue::Parse parse = Load(t, seed.parseID());
    ASSERT_EQ(parse.databases.size(), 2u);
    // Databases follow their written order, not their names.
    EXPECT_EQ(Names(parse.databases), (QStringList{"z", "a"}));
    const Database& database = parse.databases[0];
    EXPECT_EQ(Names(database.tables), (QStringList{"zeta", "alpha", "Mid"}));
    EXPECT_EQ(Names(database.tables[0].columns), (QStringList{"zc", "ac", "Mc"}));
    // a1 belongs to alpha, so zeta keeps z1 and b1 in the order they were written.
    EXPECT_EQ(Names(database.tables[0].triggers), (QStringList{"z1", "b1"}));
    EXPECT_EQ(Names(database.views), (QStringList{"v2", "v1"}));
    EXPECT_EQ(Names(database.routines), (QStringList{"r2", "r1"}));
    QStringList triggers;
    // TriggersOf walks the database's triggers across tables in written order, giving z1, a1, b1
    // rather than grouping by table as z1, b1, a1.
    for (const catalogue::TableTrigger& trigger : catalogue::TriggersOf(database))
        triggers << trigger.trigger->name;
    EXPECT_EQ(triggers, (QStringList{"z1", "a1", "b1"}));
}

// The catalogue's name orders and the DataStore's ORDER BY of the same columns agree.
TEST(ParseLoader, NameOrdersAgreeWithTheDataStore) {
    // The names are chosen where orderings tend to differ: case pairs, an underscore, a blank,
    // Greek upper and lower case, CJK, a fullwidth letter, a character outside the Basic
    // Multilingual Plane, a quote, a pipe, the empty name, accented capitals, and 10 against 9
    // compared as text. The catalogue's sort must match SQLite's ORDER BY on all of them.
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const QStringList names{"b",       "B",        "_b",       "a b",  U("Ωmega"), U("ωmega"),
                            U("顧客"), U("ｚ"),    U("𝔸"),     "b'c",  "b|c",      "",
                            "Zeta",    U("émile"), U("Émile"), "e<&>", "10",       "9"};
    // One database per server; the tables all in the first database.
    QList<qint32> databases;
    // Every database is named db and differs only by its server, so the server order decides
    // DatabasesByServer.
    for (const QString& name : names) databases << seed.database("db", seed.connection(name));
    for (const QString& name : names) seed.table(databases[0], name);
    const catalogue::Parse parse = Load(t, seed.parseID());

    DataStoreClass dataStore = ConnectedDataStore(t.dataStore());
    // Reads one field of each row, as text, in the order the statement returns the rows.
    const auto column = [&](const QString& statement, const QString& field) {
        QStringList values;
        RecordSet rows = dataStore.GetRecordSet(statement);
        for (; !rows.eof(); rows.moveNext()) values << rows.field(field).toText();
        return values;
    };
    // The query breaks ties by TableID, and the catalogue's name order must do the same.
    EXPECT_EQ(Names(catalogue::ByName(parse.databases[0].tables)),
              column("SELECT TableName FROM t_Tables WHERE fk_ParseID = " +
                         QString::number(seed.parseID()) + " ORDER BY TableName, TableID",
                     "TableName"));
    QStringList servers;
    for (const Database* database : catalogue::DatabasesByServer(parse))
        servers << *database->server;
    // Servers are compared the same way, with ties going to the lower DatabaseID.
    EXPECT_EQ(servers,
              column("SELECT t_Connections.DatabaseServer FROM t_Databases INNER JOIN "
                     "t_Connections ON t_Databases.fk_ConnectionID = t_Connections.ConnectionID "
                     "ORDER BY t_Connections.DatabaseServer, t_Databases.DatabaseID",
                     "DatabaseServer"));
}

// At Objects depth, tables with their triggers, views and routines load, while columns,
// relationships, indexes, view columns and parameters stay empty.
TEST(ParseLoader, ObjectsDepthReadsTheObjectsWithoutTheirDetails) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 db = seed.database("d", seed.connection("srv"));
    const qint32 table = seed.table(db, "t");
    const qint32 column = seed.column(table, {"c"});
    seed.relationship(column, column, "PRIMARY", "self");
    seed.indexColumn(seed.index(table, "ix"), column);
    seed.trigger(table, "tr");
    seed.viewColumn(seed.view(db, "v"), {"c"});
    seed.parameter(seed.routine(db, "r", false), {"p"});

    const catalogue::Parse parse = Load(t, seed.parseID(), ParseDepth::Objects);
    ASSERT_EQ(parse.databases.size(), 1u);
    const Database& database = parse.databases[0];
    ASSERT_EQ(database.tables.size(), 1u);
    EXPECT_EQ(Names(database.tables[0].triggers), QStringList{"tr"});
    EXPECT_TRUE(database.tables[0].columns.empty());
    EXPECT_TRUE(database.tables[0].relationships.empty());
    EXPECT_TRUE(database.tables[0].indexes.empty());
    ASSERT_EQ(database.views.size(), 1u);
    EXPECT_TRUE(database.views[0].columns.empty());
    ASSERT_EQ(database.routines.size(), 1u);
    EXPECT_TRUE(database.routines[0].parameters.empty());

    // Held by name: a reference into the returned parse alone would outlive it.
    const catalogue::Parse everything = Load(t, seed.parseID());
    const catalogue::Table& full = everything.databases[0].tables[0];
    // The same rows do load at full depth, so the empty lists above come from the depth and not
    // from missing rows.
    EXPECT_EQ(full.columns.size(), 1u);
    EXPECT_EQ(full.relationships.size(), 1u);
    ASSERT_EQ(full.indexes.size(), 1u);
    EXPECT_EQ(full.indexes[0].columns.size(), 1u);
}

// One statement per kind of row: a larger parse sends no more statements than a small one.
TEST(ParseLoader, StatementsDoNotGrowWithTheParse) {
    // Seeds the given number of databases, each with tablesEach tables, views and routines and
    // their columns, triggers and parameters, then counts the GetRecordSet lines that the load
    // writes to the log.
    const auto statementsToLoad = [](int databases, int tablesEach) {
        TestContext t;
        ParseSeed seed(t.dataStore(), "Shop");
        const qint32 connection = seed.connection("srv");
        for (int d = 0; d < databases; ++d) {
            const qint32 db = seed.database("db" + QString::number(d), connection);
            for (int i = 0; i < tablesEach; ++i) {
                const qint32 table = seed.table(db, "t" + QString::number(i));
                seed.column(table, {"c"});
                seed.trigger(table, "tr" + QString::number(i));
                const qint32 view = seed.view(db, "v" + QString::number(i));
                seed.viewColumn(view, {"c"});
                // Routines alternate between functions and procedures.
                seed.parameter(seed.routine(db, "r" + QString::number(i), i % 2 == 0), {"p"});
            }
        }
        // The log starts after seeding, so only the load's statements are counted.
        const QString log = t.startLog();
        const catalogue::Parse parse = Load(t, seed.parseID());
        EXPECT_EQ(parse.databases.size(), static_cast<size_t>(databases));
        return ReadFileText(log).count("DATASTORE: GetRecordSet(");
    };
    const qsizetype small = statementsToLoad(1, 1);
    // One database with one object of each kind needs at most 15 statements.
    EXPECT_LE(small, 15);
    // Three databases of 20 tables, views and routines each, 60 of every kind, must take exactly
    // as many statements as the smallest parse.
    EXPECT_EQ(statementsToLoad(3, 20), small);
}

}  // namespace
}  // namespace quorvane::testing
