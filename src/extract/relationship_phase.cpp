// Foreign keys between the tables stored for this parse and database.

#include <QHash>

#include "extract/extraction_run.h"
#include "support/display.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

struct ForeignKeyColumn {
    QString pkTable{}, fkTable{}, fkColumn{}, pkColumn{}, pkName{}, fkName{}, deleteRule{},
        updateRule{};
};

struct ConstraintRules {
    QString uniqueConstraint, deleteRule, updateRule;
};

// Every foreign-key column pair within the database. The column pairs and the constraints'
// rules are two views, each read on its own filtered by its schema, and joined here: joined
// in one statement, the server no longer looks up the schema's tables alone but reads every
// table of every database.
QHash<QString, QList<ForeignKeyColumn>> ForeignKeysByReferencedTable(ExtractionRun& run) {
    const QString schema = MySqlText(run.db);
    QList<ForeignKeyColumn> pairs;
    for (OdbcRecordSet rows = run.runStatement(
             "SELECT REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME, TABLE_NAME, COLUMN_NAME, "
             "CONSTRAINT_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = " +
                 schema + " AND REFERENCED_TABLE_SCHEMA = " + schema +
                 " ORDER BY REFERENCED_TABLE_NAME, TABLE_NAME, CONSTRAINT_NAME, ORDINAL_POSITION",
             "\t\t");
         !rows.eof(); rows.moveNext()) {
        pairs.append({.pkTable = rows.field(0).toText(),
                      .fkTable = rows.field(2).toText(),
                      .fkColumn = rows.field(3).toText(),
                      .pkColumn = rows.field(1).toText(),
                      .fkName = rows.field(4).toText()});
    }
    QHash<QString, QList<ForeignKeyColumn>> keys;
    if (pairs.isEmpty()) return keys;  // no foreign key: its rules need not be asked for

    // By referencing table and constraint name: a constraint name is unique per table only.
    QHash<std::pair<QString, QString>, ConstraintRules> rules;
    for (OdbcRecordSet rows = run.runStatement(
             "SELECT TABLE_NAME, CONSTRAINT_NAME, UNIQUE_CONSTRAINT_NAME, DELETE_RULE, UPDATE_RULE "
             "FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = " +
                 schema,
             "\t\t");
         !rows.eof(); rows.moveNext()) {
        rules.insert({rows.field(0).toText(), rows.field(1).toText()},
                     {rows.field(2).toText(), rows.field(3).toText(), rows.field(4).toText()});
    }
    for (ForeignKeyColumn& pair : pairs) {
        const auto found = rules.constFind({pair.fkTable, pair.fkName});
        if (found == rules.constEnd()) continue;  // not a foreign key the server lists as one
        pair.pkName = found->uniqueConstraint;
        pair.deleteRule = found->deleteRule;
        pair.updateRule = found->updateRule;
        keys[pair.pkTable].append(pair);
    }
    return keys;
}

// The tables and columns this phase stored for the database, by name, read in one statement:
// a foreign-key column pair names its two tables and columns, and looking each up on its own
// cost three statements per pair.
struct StoredTable {
    QHash<QString, qint32> columns;
    qint32 column(const QString& name) const { return columns.value(name, 0); }
};

class StoredColumns {
  public:
    void add(const QString& tableName, const QString& columnName, qint32 columnID) {
        // The first of two equal names wins, as a single-value lookup would have it.
        StoredTable& table = tables_[tableName];
        if (!table.columns.contains(columnName)) table.columns.insert(columnName, columnID);
    }
    const StoredTable* table(const QString& name) const {
        const auto found = tables_.constFind(name);
        return found == tables_.constEnd() ? nullptr : &*found;
    }

  private:
    QHash<QString, StoredTable> tables_;
};

StoredColumns ReadStoredColumns(ExtractionRun& run) {
    StoredColumns stored;
    // Hundreds of thousands of columns for thousands of tables: the window repaints meanwhile.
    PeriodicYield yield(run.reporter.display());
    for (RecordSet rows = run.dataStore.GetRecordSet(
             "SELECT t_Tables.TableName, t_TableColumns.ColumnName, t_TableColumns.ColumnID "
             "FROM t_Tables INNER JOIN t_TableColumns ON t_TableColumns.fk_TableID = "
             "t_Tables.TableID WHERE t_Tables.fk_ParseID = " +
             QString::number(run.parseID) + " AND t_Tables.fk_DatabaseID = " +
             QString::number(run.databaseID) + " ORDER BY t_TableColumns.ColumnID");
         !rows.eof(); rows.moveNext()) {
        stored.add(rows.field(0).toText(), rows.field(1).toText(), rows.field(2).toInt());
        yield.step();
    }
    return stored;
}

}  // namespace

void ExtractRelationships(ExtractionRun& run) {
    run.status("Extracting table relationships from database " + run.db);
    run.log("\tExtracting table relationships from database '" + VisibleControlCharacters(run.db) +
            "'\r\n");
    const QString parse = QString::number(run.parseID);
    const QString database = QString::number(run.databaseID);

    RecordSet tables =
        run.dataStore.GetRecordSet("SELECT t_Tables.* FROM t_Tables WHERE fk_ParseID = " + parse +
                                   " AND fk_DatabaseID = " + database);
    if (tables.eof()) return;  // nothing stored: the counting pass asks the server nothing
    const QHash<QString, QList<ForeignKeyColumn>> keys = ForeignKeysByReferencedTable(run);
    if (keys.isEmpty()) return;
    const StoredColumns stored = ReadStoredColumns(run);

    for (; !tables.eof() && !run.stopped(); tables.moveNext()) {
        // No object is counted here, so nothing else lets the window repaint meanwhile.
        run.reporter.display().processEvents();
        const StoredTable* referenced = stored.table(tables.field("TableName").toText());
        for (const ForeignKeyColumn& key : keys.value(tables.field("TableName").toText())) {
            if (run.stopped()) return;
            const StoredTable* referencing = stored.table(key.fkTable);
            const qint32 primaryColumn = referenced ? referenced->column(key.pkColumn) : 0;
            const qint32 referencingColumn = referencing ? referencing->column(key.fkColumn) : 0;
            // A pair whose columns were not stored has nothing to link.
            if (primaryColumn == 0 || referencingColumn == 0) continue;
            run.storeReturningIdentity(
                "INSERT INTO t_TableRelationships ( fk_PrimaryKeyColumnID, fk_ForeignKeyColumnID, "
                "PrimaryKeyName, ForeignKeyName, DeleteRule, UpdateRule ) values (" +
                QString::number(primaryColumn) + ", " + QString::number(referencingColumn) + ", '" +
                EscapeSQLText(key.pkName) + "', '" + EscapeSQLText(key.fkName) + "', '" +
                EscapeSQLText(key.deleteRule) + "', '" + EscapeSQLText(key.updateRule) + "')");
        }
    }
}

}  // namespace quorvane
