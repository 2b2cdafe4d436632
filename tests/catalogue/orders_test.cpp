// The orders the documentation lists a parse's objects in, beside the DataStore's own.
#include <gtest/gtest.h>

#include <QStringList>

#include "catalogue/orders.h"

namespace quorvane::catalogue {
namespace {

// Gathers the names in the order the pointers are listed, so each test can compare an order as a
// plain list.
template <typename Object>
QStringList Names(const std::vector<const Object*>& objects) {
    QStringList names;
    for (const Object* object : objects) names << object->name;
    return names;
}

TEST(CatalogueOrders, NamesSortByCodePointAndEqualNamesKeepTheirOrder) {
    // U+FF5A sorts before U+1D538 by code point, after it by UTF-16 unit.
    const QString fullWidthZ = QString::fromUtf8("ｚ");
    const QString doubleStruckA = QString::fromUtf8("𝔸");
    const auto routine = [](qint32 id, const QString& name,
                            Routine::Kind kind = Routine::Kind::Procedure) {
        return Routine{.id = id, .name = name, .kind = kind};
    };
    const std::vector<Routine> routines{
        routine(1, "b", Routine::Kind::Function),
        routine(2, doubleStruckA),
        routine(3, "B"),
        routine(4, fullWidthZ),
        routine(5, "b"),
        routine(6, QString::fromUtf8("Ωmega")),
        routine(7, "_x"),
    };
    // The expected order is by code point and case-sensitive: "B" (0x42), "_x" (0x5F), "b" (0x62),
    // "Ωmega" (U+03A9), full-width z (U+FF5A), double-struck A (U+1D538).
    const auto sorted = ByName(routines);
    EXPECT_EQ(Names(sorted), (QStringList{"B", "_x", "b", "b", QString::fromUtf8("Ωmega"),
                                          fullWidthZ, doubleStruckA}));
    // The function and the procedure named b stay in the DataStore's order.
    EXPECT_EQ(sorted[2]->id, 1);
    // Ids 1 and 5 in that order show that ByName keeps the stored order of equal names.
    EXPECT_EQ(sorted[3]->id, 5);
}

TEST(CatalogueOrders, DatabasesByServerGroupServersWithoutRegardToAsciiCase) {
    Parse parse;
    // An empty optional is a database without a connection, while an empty string is still a
    // server name.
    const auto on = [](qint32 id, std::optional<QString> server) {
        return Database{.id = id, .server = std::move(server)};
    };
    // Id 7 with the empty server name is still listed, and it comes first. The two "Alpha" and the
    // two "beta" databases keep their stored order, 2 before 6 and 1 before 4.
    parse.databases = {on(1, "beta"), on(2, "Alpha"),  on(3, std::nullopt),
                       on(4, "beta"), on(5, "_under"), on(6, "Alpha"),
                       on(7, "")};
    QList<qint32> ids;
    for (const Database* database : DatabasesByServer(parse)) ids << database->id;
    // "_" sorts between upper and lower case letters: after "Alpha" only when letters fold to
    // lower case. The database without a connection is not listed.
    EXPECT_EQ(ids, (QList<qint32>{7, 5, 2, 6, 1, 4}));
}

// TriggersOf and TriggersByName both pair each trigger with its table, across all the tables of
// one database.
TEST(CatalogueOrders, TriggersOfADatabaseInStoredOrderAndByName) {
    Database database;
    const auto trigger = [](qint32 id, const QString& name) {
        return Trigger{.id = id, .name = name};
    };
    database.tables = {
        {.id = 10, .name = "orders", .triggers = {trigger(3, "z_after"), trigger(1, "m_first")}},
        {.id = 11, .name = "lines", .triggers = {trigger(2, "a_second")}},
    };
    QStringList stored, byName;
    for (const TableTrigger& t : TriggersOf(database))
        stored << t.table->name + "." + t.trigger->name;
    for (const TableTrigger& t : TriggersByName(database))
        byName << t.table->name + "." + t.trigger->name;
    // The stored order follows the trigger ids 1, 2 and 3 across tables, not the order the tables
    // and their trigger lists were filled in.
    EXPECT_EQ(stored, (QStringList{"orders.m_first", "lines.a_second", "orders.z_after"}));
    // By name, the order is a_second, m_first, z_after, whichever table each trigger belongs to.
    EXPECT_EQ(byName, (QStringList{"lines.a_second", "orders.m_first", "orders.z_after"}));
}

TEST(CatalogueOrders, PrimaryKeyColumnsByTheirPositionInTheKey) {
    Table table;
    const auto column = [](const QString& name, bool primaryKey, qint32 sequence) {
        return Column{.name = name, .primaryKey = primaryKey, .primaryKeySequence = sequence};
    };
    // Column x is outside the key and is left out. Columns a and b share key position 1 and keep
    // their listed order, and c at position 2 comes last.
    table.columns = {column("c", true, 2), column("x", false, 0), column("a", true, 1),
                     column("b", true, 1)};
    EXPECT_EQ(Names(PrimaryKeyColumns(table)), (QStringList{"a", "b", "c"}));
}

}  // namespace
}  // namespace quorvane::catalogue
