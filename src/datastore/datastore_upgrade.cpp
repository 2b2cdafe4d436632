#include "datastore/datastore_upgrade.h"

#include <initializer_list>
#include <memory>

namespace quorvane {

namespace {

struct AddedTable {
    const char* name;
    const char* definition;  // column list and constraints, as CREATE TABLE takes them
};

// Tables added after the first layout, oldest first; their indexes go in kAddedIndexes.
constexpr std::initializer_list<AddedTable> kAddedTables = {
    // A column's default, extra attributes, character set and collation; a row only for a
    // column the server says something of. HasDefault tells a Null default (DefaultValue Null)
    // from none.
    {"t_TableColumnDetails",
     "ColumnDetailID INTEGER PRIMARY KEY AUTOINCREMENT, fk_ColumnID INTEGER, HasDefault INTEGER, "
     "DefaultValue TEXT, Extra VARCHAR(255), GenerationExpression TEXT, "
     "CharacterSetName VARCHAR(255), CollationName VARCHAR(255)"},
    {"t_TableChecks",
     "CheckID INTEGER PRIMARY KEY AUTOINCREMENT, fk_TableID INTEGER, CheckName VARCHAR(255), "
     "CheckClause TEXT, CheckLevel VARCHAR(255)"},
    // One row per partition, or per subpartition of a subpartitioned table, as the server's
    // partition listing gives them.
    {"t_TablePartitions",
     "PartitionID INTEGER PRIMARY KEY AUTOINCREMENT, fk_TableID INTEGER, "
     "PartitionName VARCHAR(255), PartitionMethod VARCHAR(255), PartitionExpression TEXT, "
     "PartitionDescription TEXT, SubpartitionName VARCHAR(255), "
     "SubpartitionMethod VARCHAR(255), SubpartitionExpression TEXT"},
    // The scheduled jobs of a database, one row per parse.
    {"t_Events",
     "EventID INTEGER PRIMARY KEY AUTOINCREMENT, fk_ParseID INTEGER, fk_DatabaseID INTEGER, "
     "EventName VARCHAR(255), EventDefiner VARCHAR(255), EventSchedule TEXT, "
     "EventStatus VARCHAR(32), EventOnCompletion VARCHAR(32), EventComment TEXT, "
     "EventText TEXT"},
};

struct AddedColumn {
    const char* table;
    const char* column;
    const char* declaration;
};

// Columns added after the first layout, oldest first.
constexpr AddedColumn kAddedColumns[] = {
    // The errors the parse's extraction counted; Null while it runs and for parses made before
    // outcomes were recorded.
    {"t_Parses", "ExtractionErrorCount", "INTEGER"},
    // A foreign key's ON DELETE and ON UPDATE rules; Null for relationships stored before.
    {"t_TableRelationships", "DeleteRule", "VARCHAR(255)"},
    {"t_TableRelationships", "UpdateRule", "VARCHAR(255)"},
    // The table's default collation, against which column collations are shown.
    {"t_Tables", "TableCollation", "VARCHAR(255)"},
    // Whether the project documents events; Null for projects made before events were read,
    // which document them as new projects do.
    {"t_Projects", "DocumentEvents", "BOOLEAN"},
    // Whether the project draws relationship diagrams; Null for projects made before diagrams
    // were drawn, which draw them as new projects do.
    {"t_Projects", "DocumentDiagrams", "BOOLEAN"},
};

struct AddedIndex {
    const char* name;
    const char* table;
    const char* columns;  // one or more, comma-separated
};

// Indexes added after the first layout. Deleting a parse or a project finds the child rows of
// each parent through these columns; without an index every parent row costs a scan of the
// child table.
constexpr AddedIndex kAddedIndexes[] = {
    {"ix_TableIndexColumns_Column", "t_TableIndexColumns", "fk_ColumnID"},
    {"ix_Packages_Parse", "t_Packages", "fk_ParseID"},
    {"ix_Jobs_Parse", "t_Jobs", "fk_ParseID"},
    {"ix_JobSteps_Job", "t_JobSteps", "fk_JobID"},
    {"ix_JobSchedules_Job", "t_JobSchedules", "fk_JobID"},
    {"ix_TableColumnDetails_Column", "t_TableColumnDetails", "fk_ColumnID"},
    {"ix_TableChecks_Table", "t_TableChecks", "fk_TableID"},
    {"ix_TablePartitions_Table", "t_TablePartitions", "fk_TableID"},
    {"ix_Events_Parse", "t_Events", "fk_ParseID, fk_DatabaseID"},
    {"ix_Events_Database", "t_Events", "fk_DatabaseID"},
};

// type is "table" or "index".
bool HasSchemaObject(SqliteConnection& connection, const char* type, const QString& name) {
    const std::shared_ptr<SqliteConnection> borrowed(&connection, [](SqliteConnection*) {});
    SqliteError error;
    auto statement = SqliteStatement::prepare(borrowed,
                                              "SELECT 1 FROM sqlite_master WHERE type = '" +
                                                  QString(type) + "' AND name = '" + name + "'",
                                              error);
    return statement && statement->step() == SqliteStatement::Step::Row;
}

bool HasColumn(SqliteConnection& connection, const QString& table, const QString& column) {
    // A non-owning handle: the statement must not close the caller's connection.
    const std::shared_ptr<SqliteConnection> borrowed(&connection, [](SqliteConnection*) {});
    SqliteError error;
    auto statement = SqliteStatement::prepare(borrowed, "PRAGMA table_info(" + table + ")", error);
    if (!statement) return false;
    while (statement->step() == SqliteStatement::Step::Row) {
        if (statement->value(1).toString().compare(column, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<SqliteError> UpgradeDataStore(SqliteConnection& connection) {
    QString changes;
    for (const AddedTable& added : kAddedTables) {
        if (HasSchemaObject(connection, "table", added.name)) continue;
        changes += QStringLiteral("CREATE TABLE %1 (%2);").arg(added.name, added.definition);
    }
    for (const AddedColumn& added : kAddedColumns) {
        if (HasColumn(connection, added.table, added.column)) continue;
        changes += QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                       .arg(added.table, added.column, added.declaration);
    }
    for (const AddedIndex& added : kAddedIndexes) {
        if (HasSchemaObject(connection, "index", added.name)) continue;
        changes += QStringLiteral("CREATE INDEX %1 ON %2 (%3);")
                       .arg(added.name, added.table, added.columns);
    }
    if (changes.isEmpty()) return std::nullopt;
    if (auto failed = connection.execute("BEGIN;" + changes + "COMMIT;")) {
        connection.execute("ROLLBACK;");
        return failed;
    }
    return std::nullopt;
}

}  // namespace quorvane
