// Foreign keys between the tables stored for this parse and database.

#include <QHash>

#include "extract/extraction_run.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

struct ForeignKeyColumn {
    QString fkTable, fkColumn, pkColumn, pkName, fkName;
};

// Every foreign-key column pair within the database, in one statement: asked per table, the
// catalogue would open every table of the database once for each table.
QHash<QString, QList<ForeignKeyColumn>> ForeignKeysByReferencedTable(ExtractionRun& run) {
    const QString schema = MySqlText(run.db);
    QHash<QString, QList<ForeignKeyColumn>> keys;
    for (OdbcRecordSet rows = run.runStatement(
             "SELECT k.REFERENCED_TABLE_NAME AS PKTABLE_NAME, k.REFERENCED_COLUMN_NAME AS "
             "PKCOLUMN_NAME, k.TABLE_NAME AS FKTABLE_NAME, k.COLUMN_NAME AS FKCOLUMN_NAME, "
             "k.ORDINAL_POSITION AS KEY_SEQ, k.CONSTRAINT_NAME AS FK_NAME, "
             "r.UNIQUE_CONSTRAINT_NAME AS PK_NAME "
             "FROM information_schema.KEY_COLUMN_USAGE k "
             "INNER JOIN information_schema.REFERENTIAL_CONSTRAINTS r "
             "ON r.CONSTRAINT_SCHEMA = k.CONSTRAINT_SCHEMA AND r.TABLE_NAME = k.TABLE_NAME "
             "AND r.CONSTRAINT_NAME = k.CONSTRAINT_NAME "
             "WHERE k.TABLE_SCHEMA = " +
                 schema + " AND k.REFERENCED_TABLE_SCHEMA = " + schema +
                 " ORDER BY k.REFERENCED_TABLE_NAME, k.TABLE_NAME, k.CONSTRAINT_NAME, "
                 "k.ORDINAL_POSITION",
             "\t\t");
         !rows.eof(); rows.moveNext()) {
        keys[rows.field("PKTABLE_NAME").toText()].append(
            {rows.field("FKTABLE_NAME").toText(), rows.field("FKCOLUMN_NAME").toText(),
             rows.field("PKCOLUMN_NAME").toText(), rows.field("PK_NAME").toText(),
             rows.field("FK_NAME").toText()});
    }
    return keys;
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

    for (; !tables.eof() && !run.stopped(); tables.moveNext()) {
        const QString tableID = tables.field("TableID").toText();
        for (const ForeignKeyColumn& key : keys.value(tables.field("TableName").toText())) {
            if (run.stopped()) return;
            const qint32 primaryColumn =
                run.dataStore
                    .ExecuteSQLReturnSingleValue(
                        "SELECT ColumnID FROM t_TableColumns WHERE fk_TableID = " + tableID +
                            " AND ColumnName = '" + EscapeSQLText(key.pkColumn) + "'",
                        "ColumnID")
                    .toInt();
            const qint32 referencingTable =
                run.dataStore
                    .ExecuteSQLReturnSingleValue(
                        "SELECT TableID FROM t_Tables WHERE TableName = '" +
                            EscapeSQLText(key.fkTable) + "' AND fk_ParseID = " + parse +
                            " AND fk_DatabaseID = " + database,
                        "TableID")
                    .toInt();
            const qint32 referencingColumn =
                run.dataStore
                    .ExecuteSQLReturnSingleValue(
                        "SELECT ColumnID FROM t_TableColumns WHERE fk_TableID = " +
                            QString::number(referencingTable) + " AND ColumnName = '" +
                            EscapeSQLText(key.fkColumn) + "'",
                        "ColumnID")
                    .toInt();
            // A pair whose columns were not stored has nothing to link.
            if (primaryColumn == 0 || referencingTable == 0 || referencingColumn == 0) continue;
            run.storeReturningIdentity(
                "INSERT INTO t_TableRelationships ( fk_PrimaryKeyColumnID, fk_ForeignKeyColumnID, "
                "PrimaryKeyName, ForeignKeyName ) values (" +
                QString::number(primaryColumn) + ", " + QString::number(referencingColumn) + ", '" +
                EscapeSQLText(key.pkName) + "', '" + EscapeSQLText(key.fkName) + "')");
        }
    }
}

}  // namespace quorvane
