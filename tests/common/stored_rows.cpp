/*
 * Provides helpers that check the DataStore's tables as a whole: one seeds a row into every
 * parse-owned table, one counts the rows of each table, and one finds child rows whose parent row
 * is gone. Seeding goes through ParseSeed where it has a method and through direct INSERTs for the
 * other tables. The table lists and the link list defined here drive the counting and the orphan
 * check, so a table is only covered once it is listed in them.
 */
#include "common/stored_rows.h"

#include <gtest/gtest.h>

#include "common/parse_seed.h"
#include "datastore/datastore_class.h"

namespace quorvane::testing {

// Each table here receives one row from SeedOneRowOfEachKind; t_Databases stays out because its
// rows hang off the project rather than a parse.
const QStringList kSnapshotTables = {"t_Tables",
                                     "t_TableColumns",
                                     "t_Triggers",
                                     "t_TableRelationships",
                                     "t_TableIndexes",
                                     "t_TableIndexColumns",
                                     "t_Views",
                                     "t_ViewColumns",
                                     "t_StoredProcedures",
                                     "t_StoredProcedureColumns",
                                     "t_Schemas",
                                     "t_Dependencies",
                                     "t_Packages",
                                     "t_Jobs",
                                     "t_JobSteps",
                                     "t_JobSchedules",
                                     "t_TableColumnDetails",
                                     "t_TableChecks",
                                     "t_TablePartitions"};

// Both lists are namespace-scope globals defined in this one file, with kSnapshotTables first, so
// it is already constructed when this concatenation runs at static initialisation.
const QStringList kDataStoreTables =
    QStringList{"t_Connections", "t_Projects", "t_Databases", "t_Parses"} + kSnapshotTables;

namespace {

// Child column, parent table, parent key.
struct Link {
    const char* child;
    const char* column;
    const char* parent;
    const char* key;
};

// Each entry is one foreign key checked by Orphans; a table with two parents, such as
// t_TableIndexColumns or t_TableRelationships, has one entry per key column. Only the keys listed
// are checked: fk_DatabaseID of t_Schemas and t_Dependencies, for example, is not.
constexpr Link kLinks[] = {
    {"t_Databases", "fk_ProjectID", "t_Projects", "ProjectID"},
    {"t_Parses", "fk_ProjectID", "t_Projects", "ProjectID"},
    {"t_Tables", "fk_ParseID", "t_Parses", "ParseID"},
    {"t_Views", "fk_ParseID", "t_Parses", "ParseID"},
    {"t_StoredProcedures", "fk_ParseID", "t_Parses", "ParseID"},
    {"t_Schemas", "fk_ParseID", "t_Parses", "ParseID"},
    {"t_Dependencies", "fk_ParseID", "t_Parses", "ParseID"},
    {"t_Packages", "fk_ParseID", "t_Parses", "ParseID"},
    {"t_Jobs", "fk_ParseID", "t_Parses", "ParseID"},
    {"t_TableColumns", "fk_TableID", "t_Tables", "TableID"},
    {"t_Triggers", "fk_TableID", "t_Tables", "TableID"},
    {"t_TableIndexes", "fk_TableID", "t_Tables", "TableID"},
    {"t_TableIndexColumns", "fk_IndexID", "t_TableIndexes", "IndexID"},
    {"t_TableIndexColumns", "fk_ColumnID", "t_TableColumns", "ColumnID"},
    {"t_TableRelationships", "fk_PrimaryKeyColumnID", "t_TableColumns", "ColumnID"},
    {"t_TableRelationships", "fk_ForeignKeyColumnID", "t_TableColumns", "ColumnID"},
    {"t_ViewColumns", "fk_ViewID", "t_Views", "ViewID"},
    {"t_StoredProcedureColumns", "fk_StoredProcedureID", "t_StoredProcedures", "StoredProcedureID"},
    {"t_JobSteps", "fk_JobID", "t_Jobs", "JobID"},
    {"t_JobSchedules", "fk_JobID", "t_Jobs", "JobID"},
    {"t_TableColumnDetails", "fk_ColumnID", "t_TableColumns", "ColumnID"},
    {"t_TableChecks", "fk_TableID", "t_Tables", "TableID"},
    {"t_TablePartitions", "fk_TableID", "t_Tables", "TableID"},
};

// Runs one statement through a freshly connected wrapper and returns the new row's identity; an
// identity of 0 or less fails the test without stopping it and reports the statement.
qint32 Insert(DataStoreAccess& dataStore, const QString& statement) {
    const qint32 id = ConnectedDataStore(dataStore).ExecuteSQLReturnIdentity(statement);
    EXPECT_GT(id, 0) << statement.toStdString();
    return id;
}

}  // namespace

// Every row goes to the seed's current parse, so after useParse the rows belong to that parse. The
// relationship links the table's own id and parent_id columns and the index lists parent_id, so
// every child row has its parent within this same seed and Orphans reports nothing afterwards.
void SeedOneRowOfEachKind(ParseSeed& seed, DataStoreAccess& dataStore, qint32 databaseID) {
    const QString parse = QString::number(seed.parseID());
    const QString database = QString::number(databaseID);
    const qint32 table = seed.table(databaseID, "orders");
    const qint32 key = seed.column(table, {"id"});
    const qint32 reference = seed.column(table, {"parent_id"});
    seed.trigger(table, "orders_ai");
    seed.relationship(key, reference, "PRIMARY", "fk_parent");
    seed.indexColumn(seed.index(table, "ix_parent"), reference);
    // hasDefault with no defaultValue stores a Null default.
    seed.columnDetails(reference, {.hasDefault = true});
    seed.check(table, "parent_not_self", "parent_id <> id");
    seed.partition(table, {"p0", "HASH", "id"});
    seed.viewColumn(seed.view(databaseID, "open_orders"), {"id"});
    seed.parameter(seed.routine(databaseID, "close_order", false), {"order_id"});
    // ParseSeed has no method for t_Schemas and the tables after it, so their rows are inserted
    // directly, with the current parse ID spliced in as text.
    Insert(dataStore, "INSERT INTO t_Schemas (fk_ParseID, fk_DatabaseID, SchemaName) VALUES (" +
                          parse + ", " + database + ", 'dbo')");
    Insert(dataStore,
           "INSERT INTO t_Dependencies (fk_ParseID, fk_DatabaseID, ObjectID, DependsOnObjectID) "
           "VALUES (" +
               parse + ", " + database + ", 1, 2)");
    Insert(dataStore,
           "INSERT INTO t_Packages (fk_ParseID, PackageName) VALUES (" + parse + ", 'nightly')");
    // The job's identity is kept as text because both of its child rows reference it.
    const QString job = QString::number(Insert(
        dataStore, "INSERT INTO t_Jobs (fk_ParseID, JobName) VALUES (" + parse + ", 'backup')"));
    Insert(dataStore,
           "INSERT INTO t_JobSteps (fk_JobID, JobStepName) VALUES (" + job + ", 'dump')");
    Insert(dataStore,
           "INSERT INTO t_JobSchedules (fk_JobID, JobScheduleName) VALUES (" + job + ", 'daily')");
}

// Counts come back as text and go through toInt, so a failed count that reads as empty becomes 0.
// QMap keeps the tables sorted by name, so two results compare equal whatever order the list has.
QMap<QString, qint32> RowCounts(DataStoreAccess& dataStore) {
    DataStoreClass reader = ConnectedDataStore(dataStore);
    QMap<QString, qint32> counts;
    for (const QString& table : kDataStoreTables) {
        counts[table] =
            reader.ExecuteSQLReturnSingleValue("SELECT Count(*) AS n FROM " + table, "n").toInt();
    }
    return counts;
}

// For t_TableColumns, for instance, the query is SELECT Count(*) AS n FROM t_TableColumns WHERE
// fk_TableID NOT IN (SELECT TableID FROM t_Tables).
QStringList Orphans(DataStoreAccess& dataStore) {
    DataStoreClass reader = ConnectedDataStore(dataStore);
    QStringList orphans;
    for (const Link& link : kLinks) {
        const QString lost = reader.ExecuteSQLReturnSingleValue(
            QStringLiteral("SELECT Count(*) AS n FROM %1 WHERE %2 NOT IN (SELECT %4 FROM %3)")
                .arg(link.child, link.column, link.parent, link.key),
            "n");
        // The count is compared as text, so any result other than "0", including an empty string
        // from a failed query, marks that link as orphaned.
        if (lost != "0") orphans << QString(link.child) + "." + link.column;
    }
    return orphans;
}

}  // namespace quorvane::testing
