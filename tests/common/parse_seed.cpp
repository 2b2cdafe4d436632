/*
 * Writes rows straight into the data store's tables so tests can start from a project that already
 * has extracted objects. The constructor stores a project and a first parse and keeps both IDs.
 * Each later call inserts one row through insert and returns the new ID, which the caller passes
 * to the next call. So a connection comes before a database, a database before its tables, views
 * and routines, and a table before its columns, triggers, indexes, checks and partitions.
 */
#include "common/parse_seed.h"

#include <gtest/gtest.h>

#include "datastore/datastore_access.h"
#include "datastore/datastore_class.h"
#include "support/text_functions.h"

namespace quorvane::testing {

namespace {

// The statements are built by joining strings, so every text value passes through EscapeSQLText
// before it is wrapped in single quotes.
QString Text(const QString& value) { return "'" + EscapeSQLText(value) + "'"; }

QString Number(qint32 value) { return QString::number(value); }

// Null for an empty text, as extraction leaves a value the server does not give.
QString OptionalText(const QString& value) {
    return value.isEmpty() ? QStringLiteral("Null") : Text(value);
}

}  // namespace

ParseSeed::ParseSeed(DataStoreAccess& dataStore, const QString& projectName)
    : dataStore_(dataStore) {
    // The project row must exist first, because its ID goes into the parse row and into each
    // database row later.
    projectID_ = insert("INSERT INTO t_Projects (ProjectName) VALUES (" + Text(projectName) + ")");
    // Tables, views and routines all point at this first parse through parseID_. newerParse adds
    // parses but leaves parseID_ unchanged.
    parseID_ =
        insert("INSERT INTO t_Parses (fk_ProjectID, ParseDate, ExtractionErrorCount) VALUES (" +
               Number(projectID_) + ", '2024-03-05 14:07:09', 0)");
}

qint32 ParseSeed::insert(const QString& statement) {
    // EXPECT rather than ASSERT, so a failed insert marks the test failed but still returns the ID
    // it got to the caller.
    const qint32 id = ConnectedDataStore(dataStore_).ExecuteSQLReturnIdentity(statement);
    EXPECT_GT(id, 0) << statement.toStdString();
    return id;
}

qint32 ParseSeed::connection(const QString& server) {
    return insert("INSERT INTO t_Connections (DatabaseServer) VALUES (" + Text(server) + ")");
}

// The database is always tied to the seed's own project through projectID_.
qint32 ParseSeed::database(const QString& name, qint32 connectionID, const QString& description) {
    return insert(
        "INSERT INTO t_Databases (DatabaseName, fk_ProjectID, fk_ConnectionID, "
        "DatabaseDescription) VALUES (" +
        Text(name) + ", " + Number(projectID_) + ", " + Number(connectionID) + ", " +
        Text(description) + ")");
}

// TableOwner is fixed as owner here, as it is for views, routines and triggers.
qint32 ParseSeed::table(qint32 databaseID, const QString& name, const QString& description,
                        const QString& primaryKeyName) {
    return insert(
        "INSERT INTO t_Tables (fk_ParseID, fk_DatabaseID, TableName, TableOwner, PrimaryKeyName, "
        "TableDescription) VALUES (" +
        Number(parseID_) + ", " + Number(databaseID) + ", " + Text(name) + ", 'owner', " +
        Text(primaryKeyName) + ", " + Text(description) + ")");
}

// The nullable, identity and primary-key flags go through SqlFlag, while primaryKeySequence and
// length are written as bare numbers.
qint32 ParseSeed::column(qint32 tableID, const SeedColumn& column) {
    return insert(
        "INSERT INTO t_TableColumns (fk_TableID, IsNullable, IsIdentity, IsPrimaryKey, "
        "PrimaryKeySequence, Length, TypeName, ColumnName, ColumnDescription) VALUES (" +
        Number(tableID) + ", " + SqlFlag(column.nullable) + ", " + SqlFlag(column.identity) + ", " +
        SqlFlag(column.primaryKey) + ", " + Number(column.primaryKeySequence) + ", " +
        Number(column.length) + ", " + Text(column.type) + ", " + Text(column.name) + ", " +
        Text(column.description) + ")");
}

qint32 ParseSeed::view(qint32 databaseID, const QString& name, const QString& text,
                       const QString& description) {
    return insert(
        "INSERT INTO t_Views (fk_ParseID, fk_DatabaseID, ViewName, ViewOwner, ViewText, "
        "ViewDescription) VALUES (" +
        Number(parseID_) + ", " + Number(databaseID) + ", " + Text(name) + ", 'owner', " +
        Text(text) + ", " + Text(description) + ")");
}

// View columns take fewer fields than table columns: no identity flag, key sequence or
// description.
qint32 ParseSeed::viewColumn(qint32 viewID, const SeedColumn& column) {
    return insert(
        "INSERT INTO t_ViewColumns (fk_ViewID, IsNullable, IsPrimaryKey, Length, TypeName, "
        "ColumnName) VALUES (" +
        Number(viewID) + ", " + SqlFlag(column.nullable) + ", " + SqlFlag(column.primaryKey) +
        ", " + Number(column.length) + ", " + Text(column.type) + ", " + Text(column.name) + ")");
}

// Functions and procedures share t_StoredProcedures and are told apart only by
// StoredProcedureIsFunction.
qint32 ParseSeed::routine(qint32 databaseID, const QString& name, bool isFunction,
                          const QString& text, const QString& description) {
    return insert(
        "INSERT INTO t_StoredProcedures (fk_ParseID, fk_DatabaseID, StoredProcedureName, "
        "StoredProcedureOwner, StoredProcedureIsFunction, StoredProcedureText, "
        "StoredProcedureDescription) VALUES (" +
        Number(parseID_) + ", " + Number(databaseID) + ", " + Text(name) + ", 'owner', " +
        (isFunction ? "yes" : "no") + ", " + Text(text) + ", " + Text(description) + ")");
}

qint32 ParseSeed::parameter(qint32 routineID, const SeedParameter& parameter) {
    return insert(
        "INSERT INTO t_StoredProcedureColumns (fk_StoredProcedureID, StoredProcedureColumnName, "
        "StoredProcedureColumnTypeName, StoredProcedureColumnColumnType, "
        "StoredProcedureColumnLength, StoredProcedureColumnDescription) VALUES (" +
        Number(routineID) + ", " + Text(parameter.name) + ", " + Text(parameter.type) + ", " +
        Text(parameter.direction) + ", " + QString::number(parameter.length) + ", " +
        Text(parameter.description) + ")");
}

// Seeds a trigger from its name alone, leaving the other SeedTrigger fields as the struct
// initialises them.
qint32 ParseSeed::trigger(qint32 tableID, const QString& name) {
    return trigger(tableID, SeedTrigger{name});
}

// The description is written as an empty string each time, and the three event flags go through
// SqlFlag.
qint32 ParseSeed::trigger(qint32 tableID, const SeedTrigger& trigger) {
    return insert(
        "INSERT INTO t_Triggers (fk_TableID, TriggerName, TriggerOwner, IsInsert, IsUpdate, "
        "IsDelete, TriggerDescription, TriggerText) VALUES (" +
        Number(tableID) + ", " + Text(trigger.name) + ", 'owner', " + SqlFlag(trigger.onInsert) +
        ", " + SqlFlag(trigger.onUpdate) + ", " + SqlFlag(trigger.onDelete) + ", '', " +
        Text(trigger.text) + ")");
}

// OptionalText stores an empty delete or update rule as Null rather than as text.
qint32 ParseSeed::relationship(qint32 primaryKeyColumnID, qint32 foreignKeyColumnID,
                               const QString& primaryKeyName, const QString& foreignKeyName,
                               const QString& deleteRule, const QString& updateRule) {
    return insert(
        "INSERT INTO t_TableRelationships (fk_PrimaryKeyColumnID, fk_ForeignKeyColumnID, "
        "PrimaryKeyName, ForeignKeyName, DeleteRule, UpdateRule) VALUES (" +
        Number(primaryKeyColumnID) + ", " + Number(foreignKeyColumnID) + ", " +
        Text(primaryKeyName) + ", " + Text(foreignKeyName) + ", " + OptionalText(deleteRule) +
        ", " + OptionalText(updateRule) + ")");
}

// hasDefault is written as 1 or 0. An absent defaultValue is stored as Null, while a present one,
// even an empty one, goes through Text.
qint32 ParseSeed::columnDetails(qint32 columnID, const SeedColumnDetails& details) {
    return insert(
        "INSERT INTO t_TableColumnDetails (fk_ColumnID, HasDefault, DefaultValue, Extra, "
        "GenerationExpression, CharacterSetName, CollationName) VALUES (" +
        Number(columnID) + ", " + Number(details.hasDefault ? 1 : 0) + ", " +
        (details.defaultValue ? Text(*details.defaultValue) : QStringLiteral("Null")) + ", " +
        Text(details.extra) + ", " + Text(details.generationExpression) + ", " +
        Text(details.characterSet) + ", " + Text(details.collation) + ")");
}

qint32 ParseSeed::check(qint32 tableID, const QString& name, const QString& clause,
                        const QString& level) {
    return insert(
        "INSERT INTO t_TableChecks (fk_TableID, CheckName, CheckClause, CheckLevel) "
        "VALUES (" +
        Number(tableID) + ", " + Text(name) + ", " + Text(clause) + ", " + Text(level) + ")");
}

qint32 ParseSeed::partition(qint32 tableID, const SeedPartition& partition) {
    return insert(
        "INSERT INTO t_TablePartitions (fk_TableID, PartitionName, PartitionMethod, "
        "PartitionExpression, PartitionDescription, SubpartitionName, SubpartitionMethod, "
        "SubpartitionExpression) VALUES (" +
        Number(tableID) + ", " + Text(partition.name) + ", " + Text(partition.method) + ", " +
        Text(partition.expression) + ", " + Text(partition.description) + ", " +
        Text(partition.subpartitionName) + ", " + Text(partition.subpartitionMethod) + ", " +
        Text(partition.subpartitionExpression) + ")");
}

// Changes a table row made earlier by table() instead of inserting one, so there is no new ID to
// return.
void ParseSeed::tableCollation(qint32 tableID, const QString& collation) {
    EXPECT_TRUE(ConnectedDataStore(dataStore_)
                    .ExecuteSQL("UPDATE t_Tables SET TableCollation = " + Text(collation) +
                                " WHERE TableID = " + Number(tableID)));
}

qint32 ParseSeed::index(qint32 tableID, const QString& name, const QString& description) {
    return insert("INSERT INTO t_TableIndexes (fk_TableID, IndexName, IndexDescription) VALUES (" +
                  Number(tableID) + ", " + Text(name) + ", " + Text(description) + ")");
}

// Links an index made by index() to a column made by column() or another insert into
// t_TableColumns.
qint32 ParseSeed::indexColumn(qint32 indexID, qint32 columnID) {
    return insert("INSERT INTO t_TableIndexColumns (fk_IndexID, fk_ColumnID) VALUES (" +
                  Number(indexID) + ", " + Number(columnID) + ")");
}

// Adds a later parse of the same project with the given date text. A negative extractionErrors
// stores Null, so newerParse(-1, date) leaves the count Null while newerParse(0, date) stores 0.
qint32 ParseSeed::newerParse(qint32 extractionErrors, const QString& date) {
    return insert("INSERT INTO t_Parses (fk_ProjectID, ParseDate, ExtractionErrorCount) VALUES (" +
                  Number(projectID_) + ", '" + date + "', " +
                  (extractionErrors < 0 ? QStringLiteral("Null") : Number(extractionErrors)) + ")");
}

// Sets the name, HTML output, and documentation of tables, views, procedures, functions and
// triggers. Every other member keeps what ProjectSettings' own initialisation gives it.
ProjectSettings AllKindsProject(const QString& name) {
    ProjectSettings settings;
    settings.ProjectName = name;
    settings.HTMLOutput = true;
    settings.DocumentTables = true;
    settings.DocumentViews = true;
    settings.DocumentStoredProcedures = true;
    settings.DocumentFunctions = true;
    settings.DocumentTriggers = true;
    return settings;
}

}  // namespace quorvane::testing
