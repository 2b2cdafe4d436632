// The table listing, and each table with its columns and triggers.

#include "extract/extraction_run.h"
#include "support/display.h"
#include "support/field_exists.h"
#include "support/product.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

// A flag read from a field: a field that cannot be read sets it.
bool FlagFrom(const OdbcRecordSet& rows, const QString& field, const auto& test) {
    // Yields true when the listing has no such field, without calling the test; otherwise the test
    // decides on the field's text. So a listing without a Null field marks every column nullable,
    // and one without a Key field marks every column primary.
    return rows.fieldIndex(field) < 0 || test(rows.field(field).toText());
}

// Compile-time gate for servers from 5.1 on: major 6 gives true, 5.0 gives false, 5.1 gives true.
// It chooses the full table listing and allows trigger extraction.
constexpr bool kVersionAtLeast51 = kMySQLVersionMajor > 5 ||
                                   (kMySQLVersionMajor == 5 && kMySQLVersionMinor > 0);

// The column's position in the primary key, 0 when it is not in it.
qint32 PrimaryKeySequence(const IndexEntry* primaryKey, const QString& column) {
    // A table whose catalogue has no primary index gives 0 for every column, even one the
    // listing's Key field flags as primary.
    if (primaryKey == nullptr) return 0;
    // Matches by column name, so an expression part, whose column is empty, never matches. The
    // first matching part's sequence is returned, counted from 1.
    for (const IndexPart& part : primaryKey->parts)
        if (part.column == column) return part.sequence;
    return 0;
}

// An empty text is stored as Null, so an empty value and an absent one look the same in the
// DataStore; "utf8mb4" becomes 'utf8mb4'.
QString NullableText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("Null") : "'" + EscapeSQLText(text) + "'";
}

// HasDefault is 0 only for Default::None, and DefaultValue carries text only for Default::Value.
// Any other kind, such as a Null default, stores HasDefault 1 with DefaultValue Null.
void StoreColumnDetails(ExtractionRun& run, qint32 columnID,
                        const catalogue::ColumnDetails& details) {
    using Default = catalogue::ColumnDetails::Default;
    // A plain store, because no other row refers to a details row.
    run.store(
        "INSERT INTO t_TableColumnDetails ( fk_ColumnID, HasDefault, DefaultValue, Extra, "
        "GenerationExpression, CharacterSetName, CollationName ) values (" +
        QString::number(columnID) + ", " +
        (details.defaultKind == Default::None ? QStringLiteral("0") : QStringLiteral("1")) + ", " +
        (details.defaultKind == Default::Value ? "'" + EscapeSQLText(details.defaultValue) + "'"
                                               : QStringLiteral("Null")) +
        ", " + NullableText(details.extra) + ", " + NullableText(details.generationExpression) +
        ", " + NullableText(details.characterSet) + ", " + NullableText(details.collation) + ")");
}

// Check constraints, and the partitions one row per partition or subpartition.
void StoreChecksAndPartitions(ExtractionRun& run, qint32 tableID, const TableCatalogue& listed) {
    // The table's identity as text, built once and reused by every check and partition row.
    const QString table = QString::number(tableID);
    // Checks are stored in the order the catalogue read appended them; an empty level is stored as
    // Null.
    for (const catalogue::CheckConstraint& check : listed.checks) {
        run.store(
            "INSERT INTO t_TableChecks ( fk_TableID, CheckName, CheckClause, CheckLevel ) "
            "values (" +
            table + ", '" + EscapeSQLText(check.name) + "', '" + EscapeSQLText(check.clause) +
            "', " + NullableText(check.level) + ")");
    }
    const catalogue::Partitioning& partitioning = listed.partitioning;
    // Every row repeats the table-wide method and expressions; an empty subpartition name is
    // stored as Null.
    const auto storePartition = [&](const catalogue::Partition& partition,
                                    const QString& subpartition) {
        run.store(
            "INSERT INTO t_TablePartitions ( fk_TableID, PartitionName, PartitionMethod, "
            "PartitionExpression, PartitionDescription, SubpartitionName, SubpartitionMethod, "
            "SubpartitionExpression ) values (" +
            table + ", '" + EscapeSQLText(partition.name) + "', " +
            NullableText(partitioning.method) + ", " + NullableText(partitioning.expression) +
            ", " + NullableText(partition.description) + ", " + NullableText(subpartition) + ", " +
            NullableText(partitioning.subpartitionMethod) + ", " +
            NullableText(partitioning.subpartitionExpression) + ")");
    };
    for (const catalogue::Partition& partition : partitioning.partitions) {
        // A partition without subpartitions gets one row of its own. One with subpartitions gets
        // only one row per subpartition, so 2 partitions of 3 subpartitions each give 6 rows.
        if (partition.subpartitions.empty()) storePartition(partition, {});
        for (const QString& subpartition : partition.subpartitions)
            storePartition(partition, subpartition);
    }
}

// Stores the table's columns; gives the identities of those that an index names, which its
// index rows refer to.
QHash<QString, qint32> ExtractColumns(ExtractionRun& run, const QString& table, qint32 tableID,
                                      const TableCatalogue& listed) {
    // Seeded with 0 for each column named by an index part. An entry is filled in once that
    // column's row is stored, and an entry left at 0 is later skipped by StoreIndexes.
    QHash<QString, qint32> indexedColumnIDs;
    for (const IndexEntry& index : listed.indexes)
        for (const IndexPart& part : index.parts)
            if (!part.column.isEmpty()) indexedColumnIDs.insert(part.column, 0);
    // May be null; PrimaryKeySequence handles that.
    const IndexEntry* primaryKey = PrimaryKeyOf(listed);
    // When descriptions are not documented, every column description is stored as empty text.
    const bool describe = run.project().DocumentTableColumnDescriptions;
    run.log("\t\tExtracting table columns from database '" + VisibleControlCharacters(run.db) +
            "' table '" + VisibleControlCharacters(table) + "'\r\n");
    // Declared outside the loop, so a row lacking FIELD or TYPE keeps the previous row's name or
    // type.
    QString columnName, typeText;
    for (OdbcRecordSet rows = run.runStatement(
             "SHOW FIELDS FROM " + MySqlName(run.db) + "." + MySqlName(table), "\t\t");
         !rows.eof() && !run.stopped(); rows.moveNext()) {
        if (rows.fieldIndex("FIELD") >= 0) columnName = rows.field("FIELD").toText();
        if (rows.fieldIndex("TYPE") >= 0) typeText = rows.field("TYPE").toText();
        const bool nullable =
            FlagFrom(rows, "Null", [](const QString& v) { return v.toUpper() == "YES"; });
        // Any Key value containing PRI counts as primary, in any case.
        const bool primary =
            FlagFrom(rows, "Key", [](const QString& v) { return v.toUpper().contains("PRI"); });
        // The server lists an auto-increment column in its extra attributes.
        const bool identity =
            typeText.toUpper().contains("IDENTITY") ||
            rows.field("Extra").toText().contains("auto_increment", Qt::CaseInsensitive);
        // The key position is looked up only for columns the listing flags as primary.
        const qint32 keySequence = primary ? PrimaryKeySequence(primaryKey, columnName) : 0;
        const QString description = describe ? listed.columnComments.value(columnName) : QString();
        const qint32 length = ColumnLength(typeText);
        // Items are named database..table.column.
        run.item(run.db + ".." + table + "." + columnName);
        run.log("\t\t\tFound table column '" + VisibleControlCharacters(columnName) + "'\r\n");
        const QString insert =
            "INSERT INTO t_TableColumns ( fk_TableID, IsNullable, IsIdentity, IsPrimaryKey, "
            "PrimaryKeySequence, Length, TypeName, ColumnName, ColumnDescription ) values (" +
            QString::number(tableID) + ", " + SqlFlag(nullable) + ", " + SqlFlag(identity) + ", " +
            SqlFlag(primary) + ", " + QString::number(keySequence) + ", " +
            QString::number(length) + ", '" + EscapeSQLText(typeText) + "', '" +
            EscapeSQLText(columnName) + "', '" + EscapeSQLText(description) + "')";
        // Only the identity of an indexed column, or of one with details, is asked for: the
        // others need no second statement.
        const auto details = listed.columnDetails.constFind(columnName);
        const bool hasDetails = details != listed.columnDetails.constEnd();
        const auto indexed = indexedColumnIDs.find(columnName);
        // Neither indexed nor detailed: a plain insert, with no identity read back.
        if (indexed == indexedColumnIDs.end() && !hasDetails) {
            run.store(insert);
            continue;
        }
        // Needed before either use below: the index map and the details row both refer to this
        // identity.
        const qint32 columnID = run.storeReturningIdentity(insert);
        if (indexed != indexedColumnIDs.end()) *indexed = columnID;
        if (hasDetails) StoreColumnDetails(run, columnID, *details);
    }
    run.log("\r\n");
    // Columns named by an index but absent from the field listing, or not reached after a stop,
    // stay at 0.
    return indexedColumnIDs;
}

// The table's indexes, each with its columns in key order; a part on an expression has no
// column row.
void StoreIndexes(ExtractionRun& run, qint32 tableID, const TableCatalogue& details,
                  const QHash<QString, qint32>& columnIDs) {
    for (const IndexEntry& index : details.indexes) {
        // Indexes stored before a stop stay stored.
        if (run.stopped()) return;
        run.log("\t\t\tFound index '" + VisibleControlCharacters(index.name) + "'\r\n");
        // The index row is stored even when none of its parts yields a column row, for example
        // when every part is an expression.
        const qint32 indexID = run.storeReturningIdentity(
            "INSERT INTO t_TableIndexes ( fk_TableID, IndexName, IndexDescription ) values (" +
            QString::number(tableID) + ", '" + EscapeSQLText(index.name) + "', '" +
            EscapeSQLText(DescribeIndex(index)) + "')");
        for (const IndexPart& part : index.parts) {
            const qint32 columnID = columnIDs.value(part.column);
            // Skips expression parts and columns whose identity stayed 0.
            if (part.column.isEmpty() || columnID == 0) continue;
            run.store("INSERT INTO t_TableIndexColumns ( fk_IndexID, fk_ColumnID ) values (" +
                      QString::number(indexID) + ", " + QString::number(columnID) + ")");
        }
    }
}

// The trigger listing holds every trigger of the database, and the server reads every table's
// trigger definitions to answer it: it is sent once per database, not once per table.
const QHash<QString, QList<TriggerRow>>& TriggersByTable(ExtractionRun& run) {
    // Filled on the first call of the run; every later table reuses the same map.
    if (!run.triggersByTable) {
        QHash<QString, QList<TriggerRow>>& byTable = run.triggersByTable.emplace();
        for (OdbcRecordSet rows =
                 run.runStatement("SHOW TRIGGERS FROM " + MySqlName(run.db), "\t\t");
             !rows.eof(); rows.moveNext()) {
            // Grouped by the Table field. The second member records whether the listing has an
            // Event field at all, and the event is upper-cased for comparison.
            byTable[rows.field("Table").toText()].append(
                {rows.field("Trigger").toText(), rows.fieldIndex("Event") >= 0,
                 rows.field("Event").toText().toUpper(), rows.field("Statement").toText()});
        }
    }
    return *run.triggersByTable;
}

void ExtractTriggers(ExtractionRun& run, const QString& table, qint32 tableID) {
    run.log("\t\tExtracting triggers from database '" + VisibleControlCharacters(run.db) +
            "' table '" + VisibleControlCharacters(table) + "'\r\n");
    // A table with no triggers gets an empty list, so nothing is stored.
    for (const TriggerRow& trigger : TriggersByTable(run).value(table)) {
        if (run.stopped()) return;
        // When the event cannot be read, all three flags are set. Otherwise only the matching one
        // is: an event "update" becomes "UPDATE" and sets IsUpdate alone.
        const auto fires = [&](const char* kind) {
            return !trigger.eventReadable || trigger.event == kind;
        };
        run.item(run.db + ".." + trigger.name);
        run.store(
            "INSERT INTO t_Triggers ( fk_TableID, TriggerName, TriggerOwner, IsInsert, IsUpdate, "
            "IsDelete, TriggerDescription, TriggerText ) values (" +
            QString::number(tableID) + ", '" + EscapeSQLText(trigger.name) + "', 'owner', " +
            SqlFlag(fires("INSERT")) + ", " + SqlFlag(fires("UPDATE")) + ", " +
            SqlFlag(fires("DELETE")) + ", '', '" + EscapeSQLText(trigger.statement) + "')");
    }
}

void StoreTable(ExtractionRun& run, const QString& name) {
    // The first call reads the catalogue of the whole database; a table it does not list gets an
    // empty catalogue, so no primary key name, a Null collation and no indexes.
    const TableCatalogue& details = TableCatalogueOf(run, name);
    const IndexEntry* primaryKey = PrimaryKeyOf(details);
    const QString description =
        run.project().DocumentTableColumnDescriptions ? details.comment : QString();
    // Groups this table's rows; progress advances only when the commit succeeds.
    DataStoreBatch batch(run.dataStore);
    run.log("\t\tFound table '" + VisibleControlCharacters(name) + "'\r\n");
    run.item(run.db + ".." + name);
    const qint32 tableID = run.storeReturningIdentity(
        "INSERT INTO t_Tables ( fk_ParseID, fk_DatabaseID, TableName, TableOwner, PrimaryKeyName, "
        "TableDescription, TableCollation ) values (" +
        QString::number(run.parseID) + ", " + QString::number(run.databaseID) + ", '" +
        EscapeSQLText(name) + "', 'owner', '" +
        EscapeSQLText(primaryKey ? primaryKey->name : QString()) + "', '" +
        EscapeSQLText(description) + "', " + NullableText(details.collation) + ")");
    // A stop here leaves the table row without columns and counts no progress.
    if (run.stopped()) return;
    // Columns must come before indexes, whose column rows refer to the identities returned here.
    const QHash<QString, qint32> columnIDs = ExtractColumns(run, name, tableID, details);
    if (!run.stopped()) StoreIndexes(run, tableID, details, columnIDs);
    if (!run.stopped()) StoreChecksAndPartitions(run, tableID, details);
    // Triggers are extracted only when the project asks for them and the server is 5.1 or later.
    if (run.project().DocumentTriggers && kVersionAtLeast51 && !run.stopped()) {
        ExtractTriggers(run, name, tableID);
    }
    // Counted once its rows are safely in the DataStore.
    if (batch.commit()) IncrementProgress(run.reporter.display(), 1);
}

}  // namespace

void ExtractTables(ExtractionRun& run) {
    // Only the full listing adds a table type column.
    const QString statement =
        (kVersionAtLeast51 ? "SHOW FULL TABLES FROM " : "SHOW TABLES FROM ") + MySqlName(run.db);
    // The whole listing is read before any other statement goes to the server.
    struct Entry {
        QString name;
        bool isView;
    };
    QList<Entry> entries;
    OdbcRecordSet rows = run.runStatement(statement, "\t");
    // Without a type column, as from the plain listing, every entry is treated as a table.
    const bool typed = FieldExists(rows, "table_type");
    for (; !rows.eof(); rows.moveNext()) {
        // An entry is a view only when typed and either the TABLE_TYPE field cannot be found or
        // its value is VIEW; "BASE TABLE" gives a table.
        entries.append({rows.field(0).toText(),
                        typed && (rows.fieldIndex("TABLE_TYPE") < 0 ||
                                  rows.field("TABLE_TYPE").toText().toUpper() == "VIEW")});
    }
    // Closed so that no listing result stays open while the per-table statements run.
    rows.close();
    // Entries are handled in listing order, checking for a stop before each.
    for (const auto& [name, isView] : entries) {
        if (run.stopped()) return;
        if (!isView && run.project().DocumentTables) {
            // The counting pass only tallies tables and sends no statement for them.
            if (run.counting) {
                ++run.tablesCounted;
            } else {
                StoreTable(run, name);
            }
        } else if (isView && run.project().DocumentViews) {
            // ExtractView does its own counting and skipping.
            ExtractView(run, name);
        }
    }
}

}  // namespace quorvane
